// The number table's screen: to what all tables have, it adds the panel focus and several winners at once.
#pragma once

#include "tables/common/game_view.h"
#include "tables/number_digit/number/hundreds_page_tabs.h"
#include "tables/number_digit/number/number_bet_board.h"
#include "tables/number_digit/number/number_reveal_view.h"
#include "tables/number_digit/number/panel_focus_controller.h"

namespace baize {

class NumberGameView final : public GameView {
 public:
  static constexpr std::string_view kFocusSettingKey = "number_focus";
  // Of the focus-setting button that is not chosen.
  static constexpr Color DimColor{0.55f, 0.55f, 0.45f};

  Ref<PanelFocusController> Focus;
  Ref<HundredsPageTabs> PageTabs;
  Ref<NumberRevealView> RevealView;

  // Each grid has its own pair while it is focused. The bottom bar's pair is the one-digit panel's.
  Ref<Button> TwoDigitClearButton, TwoDigitUndoButton;
  Ref<Button> ThreeDigitClearButton, ThreeDigitUndoButton;
  Ref<Button> OneDigitClearButton, OneDigitUndoButton;
  Ref<Node> TwoDigitFocusOnly, ThreeDigitFocusOnly;

  Ref<Button> FocusOnButton, FocusOffButton;
  bool FocusEnabled = true;

  // They blink with the winner marker.
  NumberButtons Winners;

  const NumberButtons& GetAllButtons();
  Buttons GetClearButtons() const override { return {TwoDigitClearButton, ThreeDigitClearButton, OneDigitClearButton}; }
  Buttons GetUndoButtons() const override { return {TwoDigitUndoButton, ThreeDigitUndoButton, OneDigitUndoButton}; }

  // In minutes and seconds.
  void SetTimer(int seconds, bool urgent) override;
  void ShowWinners(bool on, NumberButtons buttons);

  void SetFocusEnabled(bool on);
  // As the two setting buttons show it.
  bool IsFocusSettingOn() const;

  void Awake() override;
  void Start() override;

 private:
  void LoadFocusSetting();
  static void SetToggleLook(const Button& button, bool selected);
  void OnFocusModeChanged(PanelFocusController::PanelFocusMode mode);
  void OnWinnerPulse(bool high) override;

  NumberButtons all_buttons_;
};

}  // namespace baize
