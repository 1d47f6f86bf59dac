#include "tables/common/bet_target.h"

#include "tables/common/bet_board.h"

namespace baize {

bool BetTarget::TakesPresses() const { return Board && Button && Button->IsInteractable(); }

void BetTarget::Awake() {
  if (!Button) Button = GetNode().Get<baize::Button>();
}

void BetTarget::OnPointerDown(const PointerEvent&) {
  if (!TakesPresses()) return;
  Board->RaisePressed(*this);
  HoldRoutine.Stop();
  HoldRoutine = StartRoutine(HoldRepeatRoutine());
}

Routine BetTarget::HoldRepeatRoutine() {
  co_await Seconds(HoldDelay);
  while (true) {
    Board->RaisePressed(*this);
    co_await Seconds(RepeatInterval);
  }
}

}  // namespace baize
