/*
 * Takes components from admission through Awake, Start and Update to OnDestroy. New ones wait in
 * asleep_, then in unstarted_ until they are active, and those with an Updatable hook are entered
 * in updaters_. The queues hold Ref handles that are tested for null, because a component may be
 * destroyed while it waits. Admitting components and detaching nodes raise generation_, which
 * tells cached lists that they are stale.
 */
#include "engine/scene/stage.h"

namespace baize {

const std::vector<Component*>& Stage::AllComponents() {
  if (std::exchange(listed_generation_, generation_) != generation_) {
    listed_ = root_.AllComponents(Search::IncludeInactive);
  }
  return listed_;
}

void Stage::Admit(Component& component) {
  ++generation_;
  asleep_.emplace_back(component);
}

void Stage::DestroyAt(Node& node, double game_time) { sentences_.push_back({node, game_time}); }

void Stage::WakeAndStart() {
  Wake();
  // Thousands of hidden components may wait for their start, so they are looked at only after an activation.
  while (std::exchange(may_start_, false)) {
    // Swapped out first, because hidden components are put back into unstarted_ during the walk.
    for (Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (!component) continue;
      if (component->IsActiveAndEnabled()) {
        Start(*component);
      } else {
        unstarted_.push_back(std::move(component));
      }
    }
    // Components admitted by a Start are woken before the next round, which takes place if
    // something was activated meanwhile.
    Wake();
  }
}

void Stage::Wake() {
  // An Awake may admit more components, so this repeats until none is asleep.
  while (!asleep_.empty()) {
    for (Ref<Component>& component : std::exchange(asleep_, {})) {
      if (!component) continue;
      RunGuarded([&] { component->Awake(); });
      component->life_ = Component::Life::Awake;
      component->FollowActivity();
      unstarted_.push_back(std::move(component));
    }
  }
}

void Stage::Start(Component& component) {
  RunGuarded([&] { component.Start(); });
  // The cast is done once here, so that UpdateAll can call the hook without it.
  if (auto* hook = dynamic_cast<Updatable*>(&component)) updaters_.push_back({component, hook});
}

void Stage::UpdateAll() {
  std::erase_if(updaters_, [](const Updater& updater) { return !updater.Owner; });
  for (const Updater& updater : updaters_) {
    if (updater.Owner->IsActiveAndEnabled()) RunGuarded([&] { updater.Hook->Update(); });
  }
}

void Stage::DestroyDue() {
  std::vector<Ref<Node>> due;
  // Due nodes are collected before any is destroyed, because an OnDestroy may call DestroyAt and
  // so change sentences_.
  std::erase_if(sentences_, [&](const Sentence& sentence) {
    if (sentence.Due > Time::Now()) return false;
    due.push_back(sentence.Victim);
    return true;
  });
  DestroyNow(due);
}

void Stage::DestroyScene() {
  std::vector<Ref<Node>> scene;
  for (const auto& node : root_.Children()) {
    if (!node->persistent_) scene.emplace_back(*node);
  }
  DestroyNow(scene);
}

void Stage::DestroyEverything() {
  // The scene goes first: its components still use the persistent ones as they end.
  DestroyScene();
  for (const auto& node : root_.Children()) node->persistent_ = false;
  DestroyScene();
}

void Stage::DestroyNow(const std::vector<Ref<Node>>& nodes) {
  std::vector<Component*> ending;
  for (const Ref<Node>& node : nodes) {
    if (node) node->CollectComponents(Search::IncludeInactive, ending);
  }
  for (Component* component : ending) {
    // Marked as ended first, so a component that is listed twice gets one OnDestroy, and one that
    // was never woken gets none.
    if (std::exchange(component->life_, Component::Life::Ended) != Component::Life::Awake) continue;
    component->FollowActivity();
    RunGuarded([&] { component->OnDestroy(); });
  }
  // A routine's locals may refer to its owner, so they go before any owner does.
  for (Component* component : ending) component->StopAllRoutines();
  for (const Ref<Node>& node : nodes) {
    // Empty if the node went together with an ancestor earlier in the list.
    if (!node) continue;
    node->Detach();
    ++generation_;
  }
}

}  // namespace baize
