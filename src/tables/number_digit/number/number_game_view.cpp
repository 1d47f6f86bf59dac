/*
 * Keeps the number table's screen in step with the countdown, the winners and the focused panel.
 * Awake reads the stored focus setting, and Start connects the controls and applies it. From then
 * on both a click on a setting button and a change of the controller's mode end in
 * OnFocusModeChanged, which decides which clear and undo buttons show.
 */
#include "tables/number_digit/number/number_game_view.h"

#include "engine/core/settings.h"
#include "engine/scene/search.h"
#include "look/widgets/text_button.h"
#include "session/text_format.h"
#include "tables/common/blink.h"

namespace baize {
namespace {

using PanelMode = PanelFocusController::PanelFocusMode;

constexpr float kChosenScale = 1.06f;
constexpr double kTimerBlinkSeconds = 0.5;

// A scene may leave out any of them.
void ShowInFront(Node* node, bool shown) {
  if (!node) return;
  node->SetActive(shown);
  if (shown) node->BringToFront();
}

Node* NodeOf(const Ref<Button>& button) { return button ? &button->GetNode() : nullptr; }

}  // namespace

void NumberGameView::Awake() {
  GameView::Awake();
  if (StartHiddenItem) StartHiddenItem->GetNode().SetActive(false);
  SetVisible(SpareMarker, false);
  LoadFocusSetting();
}

void NumberGameView::LoadFocusSetting() {
  // The field's own value is the default for a setting not yet stored. A stored value other than 1
  // counts as off.
  FocusEnabled = Settings::GetInt(kFocusSettingKey, FocusEnabled ? 1 : 0) == 1;
}

void NumberGameView::Start() {
  FocusOnButton->Clicked.Subscribe(*this, [this] { SetFocusEnabled(true); });
  FocusOffButton->Clicked.Subscribe(*this, [this] { SetFocusEnabled(false); });
  Focus->ModeChanged.Subscribe(*this, &NumberGameView::OnFocusModeChanged);
  // Applies the loaded setting through the same path as a click, so that the two buttons and the
  // panel controls start out in agreement.
  SetFocusEnabled(FocusEnabled);
}

const NumberButtons& NumberGameView::GetAllButtons() {
  // The list is gathered once and kept, so buttons added to the scene later are not picked up.
  if (!AllButtons.empty()) return AllButtons;
  for (const Ref<Node>& node : ButtonObjectsOverride.empty() ? ButtonObjects : ButtonObjectsOverride) {
    if (auto* button = node ? node->Get<NumberBetButton>() : nullptr) AllButtons.emplace_back(button);
  }
  // With fewer than 1110 buttons listed, the partial list is replaced, not topped up, so no button
  // comes in twice. The search includes inactive nodes because hidden pages have buttons too.
  if (AllButtons.size() < kButtonCount) {
    const auto found = FindComponents<NumberBetButton>(Search::IncludeInactive);
    AllButtons.assign(found.begin(), found.end());
  }
  return AllButtons;
}

void NumberGameView::SetTimer(int seconds, bool urgent) {
  for (const Ref<Text>& text : {TimerText, TimerTextB, TimerTextC}) {
    if (text) text->Content = TextFormat::FormatMinutesSeconds(seconds);
  }
  // The blink's handle doubles as the record of the last urgent state. Without this test each call
  // during the urgent time would start the blink afresh.
  if (urgent == static_cast<bool>(TimerBlink)) return;
  if (urgent) {
    TimerBlink = StartRoutine(TimerBlinkRoutine());
  } else {
    TimerBlink.Stop();
    // The blink may be stopped while the warning picture is up, so the normal one is put back.
    ShowTimerWarning(false);
  }
}

Routine NumberGameView::TimerBlinkRoutine() {
  return AlternateRoutine(kForever, kTimerBlinkSeconds, [this](bool on) { ShowTimerWarning(on); });
}

void NumberGameView::ShowTimerWarning(bool on) const {
  if (TimerImage) TimerImage->Picture = on ? TimerWarningSprite : TimerSprite;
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
  // Called directly because the one-digit pair depends on FocusEnabled as well as on the mode, and
  // the setting can change while the mode stays the same.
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
  // Reads back the tints that SetToggleLook gives, so the two must change together.
  return FocusOnButton->Target->Tint == kWhite && FocusOffButton->Target->Tint != kWhite;
}

void NumberGameView::OnFocusModeChanged(PanelMode mode) {
  // The order must match that of GetClearButtons and GetUndoButtons: two digits, three digits, one
  // digit. With focusing on and no panel focused, all three pairs are hidden; with it off, the
  // one-digit pair shows in every mode.
  const bool shown[] = {mode == PanelMode::TwoDigitPanel, mode == PanelMode::ThreeDigitPanel,
                        mode == PanelMode::OneDigitPanel || !FocusEnabled};
  for (const Buttons& buttons : {GetClearButtons(), GetUndoButtons()}) {
    for (std::size_t panel = 0; panel < buttons.size(); ++panel) ShowInFront(NodeOf(buttons[panel]), shown[panel]);
  }
  ShowInFront(TwoDigitFocusOnly.Get(), mode == PanelMode::TwoDigitPanel);
  ShowInFront(ThreeDigitFocusOnly.Get(), mode == PanelMode::ThreeDigitPanel);
}

}  // namespace baize
