#include "tables/common/bet_target.h"

#include "tables/common/bet_board.h"

namespace baize {

bool BetTarget::TakesPresses() const { return Board && Button && Button->IsInteractable(); }

void BetTarget::Awake() {
  if (!Button) Button = GetNode().Get<baize::Button>();
}

void BetTarget::OnPointerDown(const PointerEvent&) {
  if (!TakesPresses()) return;
  HoldRoutine.Stop();
  HoldRoutine = StartRoutine(HoldRepeatRoutine());
  // Last, so that whoever handles the press can end the hold.
  Board->RaisePressed(*this);
}

Routine BetTarget::HoldRepeatRoutine() {
  co_await Seconds(HoldDelay);
  while (true) {
    Board->RaisePressed(*this);
    co_await Seconds(RepeatInterval);
  }
}

}  // namespace baize
