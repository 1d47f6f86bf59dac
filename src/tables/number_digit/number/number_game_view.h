// The number table's screen: to what all tables have, it adds the panel focus and several winners at once.
#pragma once

#include "tables/common/game_view.h"
#include "tables/number_digit/number/hundreds_page_tabs.h"
#include "tables/number_digit/number/number_bet_button.h"
#include "tables/number_digit/number/number_reveal_view.h"
#include "tables/number_digit/number/panel_focus_controller.h"

namespace baize {

class NumberGameView final : public GameView {
 public:
  static constexpr std::string_view kFocusSettingKey = "number_focus";
  static constexpr std::size_t kButtonCount = 10 + 100 + 1000;
  // Of the focus-setting button that is not chosen.
  static constexpr Color DimColor{0.55f, 0.55f, 0.45f};

  Ref<PanelFocusController> Focus;
  Ref<HundredsPageTabs> PageTabs;
  Ref<NumberRevealView> RevealView;

  // The nodes of the bet buttons. The second list, unless it is empty, takes the place of the first.
  std::vector<Ref<Node>> ButtonObjects, ButtonObjectsOverride;

  // Optional places for the countdown, besides the first.
  Ref<Text> TimerTextB, TimerTextC;
  // The countdown's ground, which takes the two sprites in turn while the time is urgent.
  Ref<Image> TimerImage;
  Sprite TimerSprite, TimerWarningSprite;

  // Optional, and hidden as the table opens.
  Ref<Component> StartHiddenItem;
  Ref<Node> SpareMarker;

  // Each grid has its own pair while it is focused. The bottom bar's pair is the one-digit panel's.
  Ref<Button> TwoDigitClearButton, TwoDigitUndoButton;
  Ref<Button> ThreeDigitClearButton, ThreeDigitUndoButton;
  Ref<Button> OneDigitClearButton, OneDigitUndoButton;
  Ref<Node> TwoDigitFocusOnly, ThreeDigitFocusOnly;

  Ref<Button> FocusOnButton, FocusOffButton;
  bool FocusEnabled = true;

  // They blink with the winner marker.
  NumberButtons Winners;

  // The listed buttons, or all that the scene has when the list lacks some.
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
  Routine TimerBlinkRoutine();
  void ShowTimerWarning(bool on) const;

  NumberButtons AllButtons;
};

}  // namespace baize
