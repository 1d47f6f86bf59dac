// The tabs that choose which hundred of the three-digit numbers is shown.
#pragma once

#include <vector>

#include "tables/number_digit/number/number_bet_button.h"
#include "tables/number_digit/number/number_group_button.h"

namespace baize {

class HundredsPageTabs final : public Component {
 public:
  static constexpr Color SelectedColor = NumberBetButton::PendingColor;

  // Page 0 first.
  std::vector<Ref<Button>> Tabs;
  std::vector<Ref<Node>> Pages;
  std::vector<Ref<Node>> SelectedMarkers;
  // They are told the page, and so is every three-digit group button of the scene.
  std::vector<Ref<NumberGroupButton>> GroupButtons;

  int SelectedPage = 0;
  // What each tab looks like while it is not selected.
  std::vector<Color> TabColors;

  void SelectPage(int page);

  // Here rather than in Start, so that it cannot undo the page that a round controller's Start has chosen.
  void Awake() override;
};

}  // namespace baize
