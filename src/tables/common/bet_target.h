// Something on a table that takes stakes: a number, a key or a spot. Held down, it repeats its press.
#pragma once

#include <string>

#include "engine/ui/button.h"

namespace baize {

class BetBoard;

struct ShownStake {
  // Confirmed and pending together.
  float Total = 0;
  bool HasPending = false;
  // The amount that a chip on the target should stand for, or 0 when the change says nothing about that.
  float Chip = 0;
};

class BetTarget : public Component, public PressHandler, public HoverHandler {
 public:
  // What the board knows it by: the keys of its bet, joined by BetBoard::kKeySeparator.
  std::string Id;
  // The total last shown.
  float Amount = 0;
  // A press counts only while this is interactable. Left unset, it is the node's own button.
  Ref<baize::Button> Button;
  // Set when the board registers the target.
  Ref<BetBoard> Board;
  float HoldDelay = 0.5f;
  float RepeatInterval = 0.075f;
  RoutineHandle HoldRoutine;

  bool TakesPresses() const;
  virtual void ShowStake(const ShownStake& stake) = 0;

  void Awake() override;
  void OnDisable() override { HoldRoutine.Stop(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { HoldRoutine.Stop(); }
  void OnPointerExit(const PointerEvent&) override { HoldRoutine.Stop(); }

 private:
  Routine HoldRepeatRoutine();
};

}  // namespace baize
