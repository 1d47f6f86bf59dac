// The number table's board: 1110 buttons, by their one, two or three digits.
#pragma once

#include "tables/common/bet_board.h"
#include "tables/number_digit/number/number_bet_button.h"

namespace baize {

class NumberBetBoard final : public BetBoard {
 public:
  Event<NumberBetButton&> ButtonClicked;

  // The most that one number may hold.
  static float LimitForDigits(int digits) { return digits == 3 ? 100 : digits == 2 ? 1000 : 5000; }

  void RegisterButtons(const NumberButtons& buttons) {
    for (const auto& button : buttons) {
      if (button) button->Init();
    }
    RegisterTargets(buttons, 1);
  }

  NumberBetButton* GetButton(std::string_view number) const {
    return static_cast<NumberBetButton*>(FindTarget(number));
  }
  void RaiseButtonClicked(NumberBetButton& button) const { ButtonClicked.Raise(button); }
  void RaisePressed(BetTarget& target) override { RaiseButtonClicked(static_cast<NumberBetButton&>(target)); }
};

}  // namespace baize
