// What all controls share: they can be switched off, and they answer the pointer with a look.
#pragma once

#include "engine/core/event.h"
#include "engine/ports/display_port.h"
#include "engine/ui/image.h"
#include "engine/ui/input_handlers.h"

namespace baize {

enum class ControlState { Normal, Hovered, Pressed, Disabled };

class Selectable : public Component, public PressHandler, public HoverHandler {
 public:
  // The image that is veiled according to the state. Left unset, it is the node's own image.
  // Waking makes it a raycast target.
  Ref<Image> Target;
  Color HoverVeil = kWhite.WithAlpha(0.08f);
  Color PressedVeil = kBlack.WithAlpha(0.2f);
  Color DisabledVeil = kClear;
  Cursor HoverCursor = Cursor::Hand;

  // For looks that go beyond the veil.
  Event<ControlState> StateChanged;

  ControlState State() const { return state_; }
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void Awake() override;
  void OnDisable() override;
  void Relink(const CloneMap& copies) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  void ShowState();

  ControlState state_ = ControlState::Normal;
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace baize
