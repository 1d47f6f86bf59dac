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

  // Init runs first because it works out each button's Id from its node's name. Calling it again
  // for a button that is already awake changes nothing, as Init returns at once the second time.
  void RegisterButtons(const NumberButtons& buttons) {
    for (const auto& button : buttons) {
      if (button) button->Init();
    }
    RegisterTargets(buttons, 1);
  }

  const auto& Buttons() const { return Targets(); }
  // The cast holds because RegisterButtons is given nothing but NumberBetButtons. Callers test the
  // result for null before they use it.
  NumberBetButton* GetButton(std::string_view number) const {
    return static_cast<NumberBetButton*>(FindTarget(number));
  }
  void RefreshButton(std::string_view number) { RefreshTarget(number); }
  void RefreshButtons(const std::vector<std::string>& numbers) {
    RefreshTogether([&] {
      for (const std::string& number : numbers) RefreshButton(number);
    });
  }

  void RaiseButtonClicked(NumberBetButton& button) const { ButtonClicked.Raise(button); }
  void RaisePressed(BetTarget& target) override { RaiseButtonClicked(static_cast<NumberBetButton&>(target)); }
};

}  // namespace baize
