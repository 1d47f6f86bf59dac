#include "tables/common/game_view.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/ease.h"
#include "session/text_format.h"
#include "tables/common/table_texts.h"

namespace baize {
namespace {

constexpr double kPulseFadeSeconds = 0.25;
constexpr double kBlinkSeconds = 0.5;

void SetInteractable(const GameView::Buttons& buttons, bool interactable) {
  for (const Ref<Button>& button : buttons) {
    if (button) button->SetInteractable(interactable);
  }
}

}  // namespace

std::string GameView::FormatMinStakeMessage(double amount) {
  return fmt::format("{}{}", kMinStakePrefix, TextFormat::FormatNumber(amount));
}

std::string GameView::FormatLimitMessage(float limit) {
  return fmt::format("{}{}{}", kLimitPrefix, TextFormat::FormatNumber(limit), kLimitSuffix);
}

void GameView::Awake() {
  for (const Ref<Node>& marker : {NoticeObject, TimerWarnObject, PendingReminder, WinnerMarker})
    SetVisible(marker, false);
  if (TimerText) TimerText->Style.LongLines = Overflow::Spill;
  SetWinText(0);
  SetStakeText(0);
}

void GameView::SetMessage(std::string_view message) { MessageText->Content = message; }

void GameView::SetWinText(double amount) { WinText->Content = TextFormat::FormatNumber(amount); }

void GameView::SetStakeText(double amount) { StakeText->Content = TextFormat::FormatNumber(amount); }

void GameView::SetTimer(int seconds, bool urgent) {
  TimerText->Content = std::to_string(seconds);
  ToggleEffect(TimerWarnObject, TimerBlink, urgent, Effect::Blink);
}

void GameView::SetConfirmOrRebet(bool staked, bool rebet_offered) {
  const bool rebet = rebet_offered && !staked;
  RebetButton->GetNode().SetActive(rebet);
  ConfirmButton->GetNode().SetActive(!rebet);
}

void GameView::SetBettingEnabled(bool betting, bool pending) {
  SetInteractable({ConfirmButton, RebetButton, EraserButton}, betting);
  SetInteractable(ChipButtons, betting);
  SetInteractable(GetUndoButtons(), pending);
  SetInteractable(GetClearButtons(), pending);
}

void GameView::SetUndoEnabled(bool enabled) { SetInteractable(GetUndoButtons(), enabled); }

void GameView::SetPendingReminder(bool on) { ToggleEffect(PendingReminder, ReminderPulse, on, Effect::Pulse); }

void GameView::SetCollectEnabled(bool on) {
  CollectButton->SetInteractable(on);
  WinnerPulse.Stop();
  SetVisible(WinnerMarker, false);
  if (on) WinnerPulse = StartRoutine(CreateWinnerPulse());
}

Routine GameView::CreateWinnerPulse() {
  return PulseRoutine(WinnerMarker, [this](bool high) { OnWinnerPulse(high); });
}

Routine GameView::HideNoticeRoutine() {
  SetVisible(NoticeObject, false);
  SetMessage(kInsufficientBalanceText);
  co_return;
}

void GameView::ToggleEffect(const Ref<Node>& marker, RoutineHandle& handle, bool on, Effect effect) {
  if (on == static_cast<bool>(handle)) return;
  if (on) {
    handle = StartRoutine(effect == Effect::Pulse ? PulseRoutine(marker, nullptr) : BlinkRoutine(marker));
  } else {
    handle.Stop();
    SetVisible(marker, false);
  }
}

void GameView::SetAlpha(const Ref<Node>& marker, float alpha, bool active) {
  if (!marker) return;
  marker->SetActive(active);
  if (Image* image = marker->Get<Image>()) image->Tint.A = alpha;
}

bool GameView::IsVisible(const Ref<Node>& marker) {
  if (!marker || !marker->IsActiveSelf()) return false;
  const Image* image = marker->Get<Image>();
  return !image || image->Tint.A > 0.5f;
}

Routine GameView::PulseRoutine(Ref<Node> marker, std::function<void(bool)> on_change) {
  const double start = Time::Now();
  std::optional<bool> reported;
  while (marker) {
    const float alpha = PingPong((Time::Now() - start) / kPulseFadeSeconds);
    SetAlpha(marker, alpha);
    const bool high = alpha > 0.5f;
    if (std::exchange(reported, high) != high && on_change) on_change(high);
    co_await NextFrame();
  }
}

Routine GameView::BlinkRoutine(Ref<Node> marker) {
  while (marker) {
    SetVisible(marker, !IsVisible(marker));
    co_await Seconds(kBlinkSeconds);
  }
}

}  // namespace baize
