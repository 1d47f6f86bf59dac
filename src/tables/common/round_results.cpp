// How the round flow receives a result, reveals it, and collects what it won.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "session/api_client.h"
#include "session/server_clock.h"
#include "tables/common/round_controller.h"

namespace baize {
namespace {

constexpr double kPayoutWaitSeconds = 2;
constexpr double kCent = 0.01;
constexpr double kHalfCent = kCent / 2;

std::string_view NameOf(RoundPhase phase) {
  constexpr std::string_view kNames[] = {"None", "Betting", "Closed", "Revealing", "AwaitingCollect"};
  return kNames[static_cast<int>(phase)];
}

// Where the balance stands when a share of the win has been counted in. Money that moved elsewhere meanwhile may leave
// it only a little way to go, which in whole cents it would cover early, and stand at its new figure beside a win that
// is still counting. So it arrives only with the whole win.
double BalanceOnTheWay(double from, double to, double share) {
  if (share >= 1) return to;
  const double on_the_way = std::lerp(from, to, share);
  return from < to ? std::min(on_the_way, to - kCent) : std::max(on_the_way, to + kCent);
}

}  // namespace

void RoundController::OnRoundStarted(const RoundInfo& round) {
  if (round.GameId != GameId) return;
  ServerClock::Sync(round.ServerTimeMs);
  if (Round && Round->RoundNumber >= round.RoundNumber) return;
  // The frames stood still through the close: the round that took the stakes must end before this one's clock counts.
  if (Round && Phase == RoundPhase::Betting) CloseBetting();
  Round = round;
  LastSecond = -1;
}

void RoundController::OnRoundResult(const RoundResult& result) {
  if (result.GameId != GameId) return;
  Log::Info("[{}] Round {} ended with {} (phase {}, awaiting round {})", GameKey, result.RoundNumber,
            result.Outcome ? DescribeOutcome(*result.Outcome) : "no outcome", NameOf(Phase), AwaitedRound);
  // The poll and the socket may both bring it.
  if (result.RoundNumber <= last_revealed_round_) return;
  if (result.History) History = *result.History;
  if (Winnings > 0 && Phase != RoundPhase::AwaitingCollect && Phase != RoundPhase::Revealing) AwaitCollect();

  if (Phase == RoundPhase::AwaitingCollect || result.RoundNumber != AwaitedRound) return ShowHistory();
  if (!result.Outcome) return DoubtState();
  StartRoutine(RevealRoundRoutine(result));
}

std::string RoundController::DescribeOutcome(const RoundOutcome& outcome) const {
  return fmt::format("{}, count {}", outcome.Value, outcome.Count);
}

void RoundController::OnPayout(const Payout& payout) {
  if (payout.GameId != GameId) return;
  // Old news: it left the server before a state that the table has taken, and that state has its win.
  if (payout.RoundNumber <= counted_through_) return;
  const bool between_reveals = Phase == RoundPhase::Betting || Phase == RoundPhase::Closed;
  if (payout.RoundNumber != AwaitedRound && payout.Amount > 0 && between_reveals) {
    // The win of an earlier round reaches the table through the state.
    audio_->PlayEffect(audio_->WinClip);
    StartRoutine(LoadStateRoutine(/*use_cache=*/false));
  } else {
    Payouts.insert_or_assign(payout.RoundNumber, payout);
  }
}

void RoundController::OnConnectionChanged(bool connected) {
  if (connected && Phase != RoundPhase::None && Phase != RoundPhase::Revealing) {
    StartRoutine(LoadStateRoutine(/*use_cache=*/false));
  }
}

// Looks for a late result in the state. It reports no failure: the next poll is only seconds away.
Routine RoundController::PollRoundRoutine() {
  Polling = true;
  const int epoch = epoch_;
  const double asked_at = Time::RealNow();
  const auto reply = ApiClient::Get<GameState>(StatePath(GameId));
  co_await reply;
  // A clock that runs ahead closes every round at once, and it is here that such a table hears from the server.
  if (reply.Result() && reply.Result()->Round) ServerClock::Sync(reply.Result()->Round->ServerTimeMs, asked_at);
  if (reply.Result() && Phase == RoundPhase::Closed && epoch == epoch_) RecoverResult(*reply.Result());
  LastPollTime = Time::Now();
  Polling = false;
}

void RoundController::RecoverResult(const GameState& state) {
  const auto entry = std::ranges::find(state.History, AwaitedRound, &HistoryEntry::RoundNumber);
  if (entry == state.History.end()) {
    // The device slept for longer than the history reaches back.
    if (state.Round && state.Round->RoundNumber > AwaitedRound) DoubtState();
    return;
  }
  if (rules_.LogsPolls) Log::Info("[{}] The poll found the result of round {}", GameKey, AwaitedRound);
  // Where the state and the round's payout event disagree, the state is the later word: the win may have been
  // collected since the event left.
  TakeAsCounted(state);
  Payouts[AwaitedRound] = {GameId, AwaitedRound, entry->Outcome, std::max(0.0, state.Winnings - Winnings)};
  if (state.Round && (!Round || state.Round->RoundNumber > Round->RoundNumber)) Round = state.Round;
  OnRoundResult({GameId, AwaitedRound, entry->Outcome, state.History});
}

void RoundController::TakeAsCounted(const GameState& state) {
  for (const HistoryEntry& entry : state.History) counted_through_ = std::max(counted_through_, entry.RoundNumber);
  Payouts.erase(Payouts.begin(), Payouts.upper_bound(counted_through_));
}

Routine RoundController::RevealRoundRoutine(RoundResult result) {
  const RoundOutcome& outcome = *result.Outcome;
  last_revealed_round_ = result.RoundNumber;
  Phase = RoundPhase::Revealing;
  ++epoch_;
  if (board_->HasPending()) board_->ClearPending();
  ApplyBetLock();
  view_->SetMessage(kRevealingText);
  co_await ShowOutcomeRoutine(result.RoundNumber, outcome);

  if (rules_.WaitsForPayoutWithoutStakes || board_->ConfirmedTotal() > 0) {
    co_await Until([&] { return Payouts.contains(result.RoundNumber); }, kPayoutWaitSeconds);
  }
  const Verdict verdict = Settle(result.RoundNumber);
  co_await ShowVerdictRoutine(verdict, outcome);

  ++epoch_;
  // A table may offer the collect before its reveal ends, and the collect has then moved it on.
  if (Phase == RoundPhase::Revealing) MoveOnToCurrentRound(Winnings > 0 ? std::string(kWonText) : MinBetText());
  OnRevealEnded(verdict, outcome);
}

RoundController::Verdict RoundController::Settle(std::int64_t round_number) {
  const auto payout = Payouts.extract(round_number);
  Payouts.erase(Payouts.begin(), Payouts.lower_bound(round_number));
  const bool had_stakes = board_->ConfirmedTotal() > 0;
  if (had_stakes) RebetEntries = BuildRebetEntries();
  // Even a loss has its payout, so a missing one may have been a win, unless a state has counted the round.
  if (had_stakes && !payout && round_number > counted_through_) DoubtState();

  if (payout && payout.mapped().Amount > 0) {
    Winnings += payout.mapped().Amount;
    view_->SetWinText(Winnings);
    audio_->PlayEffect(audio_->WinClip);
    return Verdict::Won;
  }
  if (had_stakes) audio_->PlayEffect(audio_->LoseClip);
  board_->ClearAll();
  return Verdict::Lost;
}

void RoundController::MoveOnToCurrentRound(std::string_view message) {
  if (Round) AwaitedRound = Round->RoundNumber;
  // The start of the next round was never announced.
  if (AwaitedRound <= last_revealed_round_) DoubtState();
  EnterPhase(message);
}

Routine RoundController::ClaimWinningsRoutine() {
  if (Busy || counting_in_ || Winnings <= 0) co_return;
  Busy = true;
  audio_->PlayEffect(audio_->CollectClip);
  ShowWinnings(false);
  const auto reply = ApiClient::Post<CollectResponse>(CollectPath(GameId));
  co_await reply;
  Busy = false;
  ++epoch_;
  if (!reply.Result()) {
    HandleRequestError(reply.Error());
    ShowWinnings(true);
    if (!WasRefused(reply)) DoubtState();
    co_return;
  }

  co_await CountInRoutine(reply.Result()->Balance);
  ClearCollectedWin();
  if (Phase == RoundPhase::AwaitingCollect) {
    co_await LoadStateRoutine(/*use_cache=*/false);
  } else {
    MoveOnToCurrentRound(rules_.AfterCollectText);
  }
}

void RoundController::ClearCollectedWin() {
  board_->ClearAll();
  OnCollected();
}

// Pours the winnings into the balance, in front of the player's eyes.
Routine RoundController::CountInRoutine(double new_balance) {
  const double shown_balance = BalanceLabel->Value;
  counting_in_ = true;
  // Not only at the end, which a player who leaves now would never reach.
  SetBalance(new_balance);
  audio_->PlayEffect(audio_->CountUpClip);
  // Money that moved elsewhere meanwhile may leave the balance nothing to cover, and then nothing is counted.
  const bool moves = std::abs(new_balance - shown_balance) >= kHalfCent;
  for (float elapsed = 0; moves && elapsed < CollectSeconds;) {
    elapsed += Time::Delta();
    const double share = std::min(1.0f, elapsed / CollectSeconds);
    view_->SetWinText(std::min(Winnings, std::nearbyint((1 - share) * Winnings)));
    BalanceLabel->SetValue(BalanceOnTheWay(shown_balance, new_balance, share));
    co_await NextFrame();
  }
  BalanceLabel->SetValue(new_balance);
  counting_in_ = false;
  ++epoch_;
  Winnings = 0;
  view_->SetWinText(0);
}

}  // namespace baize
