// Owns the scene tree and takes its components through their life cycle. Only the engine itself talks to it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"

namespace baize {

class Stage {
 public:
  // The nameless parent of the top-level nodes.
  Node& Root() { return root_; }

  // Changes whenever a component comes or goes.
  std::uint64_t Generation() const { return generation_; }
  // In the order that the tree had when they were first asked for in this generation.
  const std::vector<Component*>& AllComponents();

  void Admit(Component& component);
  void NoteActivation() { may_start_ = true; }
  void DestroyAt(Node& node, double game_time);

  void WakeAndStart();
  void UpdateAll();
  void DestroyDue();
  void DestroyScene();
  void DestroyEverything();

 private:
  struct Updater {
    Ref<Component> Owner;
    Updatable* Hook;
  };
  struct Sentence {
    Ref<Node> Victim;
    double Due;
  };

  void Wake();
  void Start(Component& component);
  void DestroyNow(const std::vector<Ref<Node>>& nodes);

  Node root_{""};
  std::uint64_t generation_ = 1;
  std::vector<Component*> listed_;
  std::uint64_t listed_generation_ = 0;
  std::vector<Ref<Component>> asleep_;
  std::vector<Ref<Component>> unstarted_;
  bool may_start_ = false;
  std::vector<Updater> updaters_;
  std::vector<Sentence> sentences_;
};

}  // namespace baize
