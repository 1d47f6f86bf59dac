/*
 * Turns the input events of a frame into calls on the handlers of nodes. ProcessInput queues what
 * the display has taken in, passes it on one event at a time, and then brings the hover up to
 * date. A press settles which node gets the drags and the release, and which may get a click.
 * That, the focus and the hovered nodes carry over from frame to frame.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ports/display_port.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace baize {

EventSystem& EventSystem::Current() { return AppState<EventSystem>(); }

void EventSystem::Select(Node* node) {
  if (node == Selected()) return;
  // The new node is in place before the old one hears of it, so a handler that asks for the focus
  // in OnDeselect, as an input field does, already finds it gone.
  Send(std::exchange(selected_, node).Get(), &FocusHandler::OnDeselect);
  Send(node, &FocusHandler::OnSelect);
}

const KeyPressed* EventSystem::WentDown(Key code) const {
  // The result points into the list of this frame's keys, so it holds only until another key is
  // handled or the next frame clears the list.
  const auto press =
      std::ranges::find_if(keys_, [&](const KeyPressed& key) { return key.Code == code && !key.Repeat; });
  return press == keys_.end() ? nullptr : &*press;
}

void EventSystem::ProcessInput(const std::vector<PointerTarget>* painted) {
  keys_.clear();
  bool handled = false;
  if (pressed_ && !pressed_->IsActiveInHierarchy()) {
    ReleasePointer();
    handled = true;
  }
  if (selected_ && !selected_->IsActiveInHierarchy()) {
    Select(nullptr);
    handled = true;
  }
  // The queue outlives the frame: what a Tab holds back is handled in the next one, ahead of newer
  // input.
  for (InputEvent& event : Platform().Display.TakeInput()) waiting_.push_back(std::move(event));
  // Tab moves the focus later in this frame. What follows it waits, or a fast typist's password would begin in the
  // field before.
  while (!waiting_.empty() && !WentDown(Key::Tab)) {
    const InputEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    std::visit([this](const auto& each) { Handle(each); }, event);
    handled = true;
  }
  // Things move and appear under a resting pointer, too. Unless a handler has run since the painting, what that found
  // under the pointer is still there.
  UpdateHover(handled ? nullptr : painted);
}

void EventSystem::Handle(const PointerMoved& event) {
  MovePointer(event.Position);
  // Comes before the drag is sent, so that a claimant that takes over gets this same movement.
  OfferDrag();
  Send(pressed_.Get(), &PressHandler::OnPointerDrag, pointer_);
}

void EventSystem::Handle(const PointerPressed& event) {
  // A press that comes while another is held ends that one first, at the pointer's old place.
  ReleasePointer();
  MovePointer(event.Position);
  UpdateHover();
  Node* target = NodeUnderPointer();
  // The focus goes before the press is sent, unless the press falls within the selected node. A
  // field that is pressed can then take it afresh.
  if (FindHandler<FocusHandler>(target) != Selected()) Select(nullptr);
  press_ = pointer_;
  click_candidate_ = FindHandler<ClickHandler>(target);
  pressed_ = SendUpwards(target, &PressHandler::OnPointerDown, pointer_);
}

void EventSystem::Handle(const PointerReleased& event) {
  MovePointer(event.Position);
  Node* clicked = FindHandler<ClickHandler>(NodeUnderPointer());
  // Compared before the release clears the candidate. Both are the nearest click handler upwards,
  // so pressing a button's label and letting go over its edge is still a click.
  const bool is_click = clicked == click_candidate_.Get();
  ReleasePointer();
  if (is_click) Send(clicked, &ClickHandler::OnPointerClick, pointer_);
}

void EventSystem::Handle(const PointerLeft&) { pointer_inside_ = false; }

void EventSystem::Handle(const WheelTurned& event) {
  SendUpwards(NodeUnderPointer(), &WheelHandler::OnWheel, event.Notches);
}

// The release will go to another window, and a held bet button must not run on without it.
void EventSystem::Handle(const WindowFocusLost&) {
  ReleasePointer();
  pointer_inside_ = false;
}

void EventSystem::Handle(const KeyPressed& event) {
  keys_.push_back(event);
  Send(Selected(), &FocusHandler::OnKey, event);
}

void EventSystem::MovePointer(Vec2 position) {
  pointer_.Position = position;
  pointer_inside_ = true;
}

void EventSystem::OfferDrag() {
  Node* claimant = FindHandler<DragClaimant>(pressed_.Get());
  // Only the nearest claimant is asked, and one that already holds the press has nothing to take
  // over.
  if (!claimant || claimant == pressed_.Get()) return;
  if (!claimant->Get<DragClaimant>()->ClaimsDrag(pointer_.Position - press_.Position)) return;
  ReleasePointer();
  pressed_ = claimant;
  // The claimant hears of the press where it began, not where the pointer is now, so it can count
  // the whole travel.
  Send(claimant, &PressHandler::OnPointerDown, press_);
}

void EventSystem::ReleasePointer() {
  click_candidate_ = nullptr;
  Send(std::exchange(pressed_, nullptr).Get(), &PressHandler::OnPointerUp, pointer_);
}

Node* EventSystem::NodeUnderPointer(const std::vector<PointerTarget>* painted) const {
  if (!pointer_inside_) return nullptr;
  const std::vector<Node*> hits =
      painted ? Canvas::Raycast(pointer_.Position, *painted) : Canvas::Raycast(pointer_.Position);
  return hits.empty() ? nullptr : hits.front();
}

void EventSystem::UpdateHover(const std::vector<PointerTarget>* painted) {
  Node* top = NodeUnderPointer(painted);
  if (!top && hovered_.empty()) return;

  std::vector<Ref<Node>> now;
  for (Node* node = top; node; node = node->Parent()) now.emplace_back(node);
  // Holds the node under the pointer and all its ancestors. From button A to button B in the same
  // panel, A gets the exit and B the enter, while the panel is in both lists and hears nothing.
  const std::vector<Ref<Node>> before = std::exchange(hovered_, now);
  for (const Ref<Node>& node : before) {
    if (std::ranges::count(now, node) == 0) Send(node.Get(), &HoverHandler::OnPointerExit, pointer_);
  }
  for (const Ref<Node>& node : now) {
    if (std::ranges::count(before, node) == 0) Send(node.Get(), &HoverHandler::OnPointerEnter, pointer_);
  }

  const Selectable* control = top ? top->GetInParents<Selectable>() : nullptr;
  Platform().Display.SetCursor(control && control->IsInteractable() ? control->HoverCursor : Cursor::Arrow);
}

}  // namespace baize
