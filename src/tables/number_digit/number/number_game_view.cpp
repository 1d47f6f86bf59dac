#include "tables/number_digit/number/number_game_view.h"

#include "engine/core/settings.h"
#include "engine/scene/search.h"
#include "look/widgets/text_button.h"
#include "session/text_format.h"

namespace baize {
namespace {

using PanelMode = PanelFocusController::PanelFocusMode;

constexpr float kChosenScale = 1.06f;

void ShowInFront(Node& node, bool shown) {
  node.SetActive(shown);
  if (shown) node.BringToFront();
}

}  // namespace

void NumberGameView::Awake() {
  GameView::Awake();
  LoadFocusSetting();
}

void NumberGameView::LoadFocusSetting() {
  FocusEnabled = Settings::GetInt(kFocusSettingKey, FocusEnabled ? 1 : 0) == 1;
}

void NumberGameView::Start() {
  FocusOnButton->Clicked.Subscribe(*this, [this] { SetFocusEnabled(true); });
  FocusOffButton->Clicked.Subscribe(*this, [this] { SetFocusEnabled(false); });
  Focus->ModeChanged.Subscribe(*this, &NumberGameView::OnFocusModeChanged);
  SetFocusEnabled(FocusEnabled);
}

const NumberButtons& NumberGameView::GetAllButtons() {
  if (all_buttons_.empty()) {
    const auto found = FindComponents<NumberBetButton>(Search::IncludeInactive);
    all_buttons_.assign(found.begin(), found.end());
  }
  return all_buttons_;
}

void NumberGameView::SetTimer(int seconds, bool urgent) {
  TimerText->Content = TextFormat::FormatMinutesSeconds(seconds);
  ToggleEffect(TimerWarnObject, TimerBlink, urgent, Effect::Blink);
}

void NumberGameView::ShowWinners(bool on, NumberButtons buttons) {
  Winners = on ? std::move(buttons) : NumberButtons();
  SetCollectEnabled(on);
}

void NumberGameView::OnWinnerPulse(bool high) { SetHighlighted(Winners, high); }

void NumberGameView::SetFocusEnabled(bool on) {
  FocusEnabled = on;
  Settings::SetInt(kFocusSettingKey, on ? 1 : 0);
  Focus->SetFocusSetting(on);
  if (!on) Focus->Unfocus();
  OnFocusModeChanged(Focus->Mode);
  SetToggleLook(*FocusOnButton, on);
  SetToggleLook(*FocusOffButton, !on);
}

void NumberGameView::SetToggleLook(const Button& button, bool selected) {
  LookOf(button).SetStyle(selected ? ButtonStyle::Active : ButtonStyle::Secondary);
  button.Target->Tint = selected ? kWhite : DimColor;
  button.GetNode().Scale = selected ? Vec2{kChosenScale, kChosenScale} : Vec2{1, 1};
}

bool NumberGameView::IsFocusSettingOn() const {
  return FocusOnButton->Target->Tint == kWhite && FocusOffButton->Target->Tint != kWhite;
}

void NumberGameView::OnFocusModeChanged(PanelMode mode) {
  const bool shown[] = {mode == PanelMode::TwoDigitPanel, mode == PanelMode::ThreeDigitPanel,
                        mode == PanelMode::OneDigitPanel || !FocusEnabled};
  for (const Buttons& buttons : {GetClearButtons(), GetUndoButtons()}) {
    for (std::size_t panel = 0; panel < buttons.size(); ++panel) ShowInFront(buttons[panel]->GetNode(), shown[panel]);
  }
  ShowInFront(*TwoDigitFocusOnly, mode == PanelMode::TwoDigitPanel);
  ShowInFront(*ThreeDigitFocusOnly, mode == PanelMode::ThreeDigitPanel);
}

}  // namespace baize
