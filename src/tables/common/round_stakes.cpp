// How the round flow takes stakes and sends them.
#include "session/api_client.h"
#include "session/server_clock.h"
#include "tables/common/round_controller.h"

namespace baize {
namespace {

constexpr double kMoneyTolerance = 1e-6;

}  // namespace

void RoundController::RefreshBetUi() {
  const double pending = board_->PendingTotal();
  const double staked = pending + board_->ConfirmedTotal();
  if (!counting_in_) BalanceLabel->SetValue(Balance - pending);
  view_->SetStakeText(staked);
  view_->SetConfirmOrRebet(staked > 0, !RebetEntries.empty());
  view_->SetPendingReminder(board_->HasPending());
  RefreshUndo();
}

void RoundController::RefreshUndo() { view_->SetUndoEnabled(BetsOpen() && board_->CanUndo()); }

void RoundController::ApplyBetLock() {
  const bool open = BetsOpen();
  if (!open) board_->SetEraserMode(false);
  board_->SetInteractable(open);
  view_->SetBettingEnabled(open, open && board_->HasPending());
  RefreshUndo();
}

bool RoundController::PressPlacesStake(const BetTarget& target) {
  if (!BetsOpen()) return false;
  if (!board_->EraserMode()) return true;
  board_->RemoveStake(target);
  // The eraser is spent, so a hold that went on would stake on what it has just cleared.
  target.HoldRoutine.Stop();
  ShowStakingPrompt();
  return false;
}

bool RoundController::PlaceChips(const std::vector<const BetTarget*>& targets) {
  if (!CanAfford(static_cast<double>(board_->ChipValue) * static_cast<double>(targets.size()))) return false;
  ClearShownResult();
  RebetEntries.clear();
  UndoStep step = UndoStep::New;
  for (const BetTarget* target : targets)
    board_->AddStake(*target, board_->ChipValue, std::exchange(step, UndoStep::Same));
  audio_->PlayEffect(audio_->ChipClip);
  ShowStakingPrompt();
  return true;
}

void RoundController::Rebet() {
  if (!BetsOpen() || RebetEntries.empty() || !AcceptsRebet()) return;
  double total = 0;
  for (const BetEntry& entry : RebetEntries) total += entry.Amount;
  if (!CanAfford(total)) return;
  ClearShownResult();
  board_->AddPendingEntries(RebetEntries);
  audio_->PlayEffect(audio_->ChipClip);
  ShowStakingPrompt();
}

void RoundController::Undo() {
  if (!BetsOpen() || !board_->CanUndo()) return;
  board_->Undo();
  ShowStakingPrompt();
}

Routine RoundController::ClearPendingRoutine() {
  if (!BetsOpen() || !board_->HasPending()) co_return;
  board_->ClearPending();
  OnPendingCleared();
  ShowStakingPrompt();
}

bool RoundController::CanAfford(double amount) {
  const bool covered = amount <= Balance - board_->PendingTotal() + kMoneyTolerance;
  if (!covered) view_->StartRoutine(view_->HideNoticeRoutine());
  return covered;
}

void RoundController::ShowStakingPrompt() {
  board_->SetEraserMode(false);
  view_->SetMessage(board_->HasPending() ? std::string(kBettingPrompt) : MinBetText());
  ApplyBetLock();
}

// Sends the pending stakes. Betting is not open until the reply, so what is confirmed is what was sent.
Routine RoundController::PlaceBetsRoutine() {
  // After a long stall the round may be over, and the server would put the stakes on the next one.
  if (!BetsOpen() || ServerClock::SecondsUntil(Round->EndMs) == 0) co_return;
  if (!board_->HasPending() || board_->PendingTotal() < MinStake - kMoneyTolerance) {
    view_->SetMessage(MinBetText());
    co_return;
  }

  Busy = true;
  SetRequestOverlay(true);
  const int epoch = ++epoch_;
  const std::int64_t round_number = Round->RoundNumber;
  const PlaceBetsRequest request{board_->GetPendingEntries(), NewRequestId()};
  const auto reply = ApiClient::Post<PlaceBetsResponse>(BetsPath(GameId), request);
  co_await reply;
  SetRequestOverlay(false);
  Busy = false;

  // A reply that is slower than the round finds the stakes gone from the board.
  const bool in_time = epoch == epoch_++;
  if (reply.Result()) SetBalance(reply.Result()->Balance);
  if (reply.Result() && in_time) {
    ConfirmSubmission();
  } else {
    HandleRequestError(reply.Error());
    const bool already_placed = FailedWithCode(reply, kAlreadyPlacedCode);
    if (already_placed || FailedWithCode(reply, kBettingClosedCode)) board_->ClearPending();
    if (already_placed || !WasRefused(reply)) DoubtState();
    if (!WasRefused(reply)) unanswered_round_ = round_number;
  }
  RefreshBetUi();
  ApplyBetLock();
}

void RoundController::ConfirmSubmission() {
  board_->ConfirmPending();
  OnStakesConfirmed();
  view_->SetMessage(kStakesAcceptedText);
}

}  // namespace baize
