/*
 * Counts in a routine that writes the label once a frame, and stops any earlier count before a new
 * amount is taken.
 */
#include "tables/roulette_card/roulette/animated_amount_text.h"

#include <algorithm>
#include <cmath>

namespace baize {

void AnimatedAmountText::SetImmediate(double amount) {
  CountHandle.Stop();
  AmountLabel::SetValue(amount);
}

void AnimatedAmountText::AnimateTo(double target, float seconds) {
  CountHandle.Stop();
  CountHandle = StartRoutine(CountRoutine(Value, target, seconds));
}

Routine AnimatedAmountText::CountRoutine(double from, double to, float seconds) {
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    // The unqualified SetValue would go through SetImmediate and stop this very routine.
    AmountLabel::SetValue(std::lerp(from, to, std::min<double>(1, elapsed / seconds)));
    co_await NextFrame();
  }
  AmountLabel::SetValue(to);
}

}  // namespace baize
