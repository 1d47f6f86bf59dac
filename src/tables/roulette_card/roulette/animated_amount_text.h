// The roulette's balance: an amount that is set at once or counted to.
#pragma once

#include "tables/common/amount_label.h"

namespace baize {

class AnimatedAmountText final : public AmountLabel {
 public:
  RoutineHandle CountHandle;

  // Both stop a count that is under way.
  void SetImmediate(double amount);
  void AnimateTo(double target, float seconds);

  void SetValue(double amount) override { SetImmediate(amount); }

 private:
  Routine CountRoutine(double from, double to, float seconds);
};

}  // namespace baize
