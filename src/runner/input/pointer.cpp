/*
 * Plays a player's pointer on scene objects, aiming at the centre of the target. ClickObject and
 * TryClick ask first what lies on top at that point, and send the events only if it is the target
 * or something below it. ClickObject logs the outcome, whereas TryClick reports it through its
 * return value. SendClick and PressAndHoldRoutine skip that test and address the object directly.
 */
#include "runner/input/pointer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "runner/input/finders.h"
#include "runner/output.h"

namespace baize::runner {
namespace {

// The names of the objects that took the events of a click.
struct Receivers {
  std::string Press;
  std::string Click;
};

std::string NameOf(const Node* node) { return node ? node->Name : "nothing"; }

PointerEvent AimAt(const Node& target) { return {target.WorldCenter()}; }

// Sends down, up and click in the order of a real press. Each climbs from the node that was hit to
// a handler, so a label inside a button still works the button, and press and click may end at
// different objects.
Receivers Dispatch(Node& hit, const PointerEvent& event) {
  Receivers receivers;
  receivers.Press = NameOf(EventSystem::SendUpwards(&hit, &PressHandler::OnPointerDown, event));
  EventSystem::SendUpwards(&hit, &PressHandler::OnPointerUp, event);
  receivers.Click = NameOf(EventSystem::SendUpwards(&hit, &ClickHandler::OnPointerClick, event));
  return receivers;
}

}  // namespace

void ClickObject(Ref<Node> target, std::string_view label) {
  const std::string name(!label.empty() ? label : target ? std::string_view(target->Name) : "(unnamed)");
  if (!target) return LogFail("Nothing to click for {}", name);

  const PointerEvent event = AimAt(*target);
  Node* top = TopObjectAt(target.Get());
  if (!top)
    return LogFail("Nothing takes a click for {} at ({:.0f}, {:.0f})", name, event.Position.X, event.Position.Y);
  // Taken before the events go out, as a handler may change the scene.
  const std::string path = GetPath(*top);
  // A hit on a child of the target counts as a hit. Anything else on top would have taken a
  // player's click.
  if (!top->IsAtOrBelow(*target)) return LogFail("Click {}: blocked by {}", name, path);

  const Receivers receivers = Dispatch(*top, event);
  Log("Click {}: hit {} (press to {}, click to {})", name, path, receivers.Press, receivers.Click);
}

void ClickObject(Ref<const Component> target, std::string_view label) {
  ClickObject(target ? &target->GetNode() : nullptr, label);
}

void ClickByName(std::string_view name) { ClickObject(Find(name), name); }

// Gives null when the click went through, and otherwise the node to blame: the one in the way or,
// where nothing was hit, the root canvas, or the target itself if it has no canvas.
Node* TryClick(Node& target) {
  Node* top = TopObjectAt(&target);
  if (!top) {
    const Canvas* canvas = target.GetInParents<Canvas>();
    return canvas ? &canvas->RootCanvas().GetNode() : &target;
  }
  if (!top->IsAtOrBelow(target)) return top;
  Dispatch(*top, AimAt(target));
  return nullptr;
}

Node* TopObjectAt(const Node* target) {
  if (!target) return nullptr;
  // The first hit is taken as the topmost.
  const std::vector<Node*> hits = Canvas::Raycast(AimAt(*target).Position);
  return hits.empty() ? nullptr : hits.front();
}

// Reaches the target even when it is covered, and does not climb to its parents.
bool SendClick(Node& target) { return EventSystem::Send(&target, &ClickHandler::OnPointerClick, AimAt(target)); }

Routine PressAndHoldRoutine(Ref<const Component> target, double seconds) {
  if (!target) co_return LogFail("Nothing to press and hold");
  const Ref<Node> node = target->GetNode();
  // The same event serves press and release, so the pointer stays put even if the object moves
  // meanwhile.
  const PointerEvent event = AimAt(*node);
  EventSystem::Send(node.Get(), &PressHandler::OnPointerDown, event);
  co_await RealSeconds(seconds);
  EventSystem::Send(node.Get(), &PressHandler::OnPointerUp, event);
  co_await Seconds(0.2);
}

}  // namespace baize::runner
