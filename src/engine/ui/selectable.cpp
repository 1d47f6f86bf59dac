/*
 * The pointer handlers, disabling and SetInteractable change three flags, and ShowState turns
 * these into one state and one veil. It has to run after each change of a flag, since nothing else
 * updates the look.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/clone_map.h"

namespace baize {

void Selectable::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  // A press under way is forgotten, so that a control switched on again does not look held down.
  pressed_ = false;
  ShowState();
}

void Selectable::Awake() {
  if (!Target) Target = GetNode().Get<Image>();
  if (Target) Target->RaycastTarget = true;
  ShowState();
}

void Selectable::OnDisable() {
  hovered_ = pressed_ = false;
  ShowState();
}

void Selectable::Relink(const CloneMap& copies) { copies.Relink(Target); }

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = interactable_;
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = pressed_ = false;
  ShowState();
}

// The first match wins: disabled hides a press, and a press hides hovering.
void Selectable::ShowState() {
  const auto [state, veil] = !interactable_ ? std::pair(ControlState::Disabled, DisabledVeil)
                             : pressed_     ? std::pair(ControlState::Pressed, PressedVeil)
                             : hovered_     ? std::pair(ControlState::Hovered, HoverVeil)
                                            : std::pair(ControlState::Normal, kClear);
  if (Target) Target->Veil = veil;
  // The veil is set every time, but the event is raised only on a change. The new state is stored
  // first, so listeners that call State() already see it.
  if (std::exchange(state_, state) != state) StateChanged.Raise(state);
}

}  // namespace baize
