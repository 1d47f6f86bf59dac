// A control that reports clicks.
#pragma once

#include "engine/ui/selectable.h"

namespace baize {

// Turns the clicks that arrive through ClickHandler into the Clicked event, and drops them while
// the control is not interactable.
class Button final : public Selectable, public ClickHandler {
 public:
  Event<> Clicked;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) Clicked.Raise();
  }

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
};

}  // namespace baize
