// How the round flow learns the player's state from the server, and learns it anew when it has lost track.
#include <cmath>
#include <tuple>

#include "session/api_client.h"
#include "session/game_state_cache.h"
#include "session/server_clock.h"
#include "tables/common/round_controller.h"

namespace baize {
namespace {

constexpr double kCheckSpacingSeconds = 3;
// The end of the year 9999. Sums of times up to this cannot overflow.
constexpr std::int64_t kLatestMs = 253'402'300'799'999;

const UncollectedWin* WaitingWin(const GameState& state) {
  return state.Winnings > 0 && state.UncollectedWin ? &*state.UncollectedWin : nullptr;
}

// The stakes of the running round, or else those of the won round, which stay on the board until the collect.
std::vector<BetEntry> ConfirmedEntries(const GameState& state) {
  std::vector<BetEntry> entries;
  for (const BetRecord& bet : state.Bets) {
    if (bet.Status == kActiveStatus) entries.insert(entries.end(), bet.Entries.begin(), bet.Entries.end());
  }
  const UncollectedWin* win = WaitingWin(state);
  return entries.empty() && win ? win->Entries : entries;
}

// Rounds follow one another from the epoch on, so any one of them tells which runs now.
std::optional<RoundInfo> RoundRunningNow(const RoundInfo& known) {
  const double now_ms = ServerClock::ServerNowMs();
  if (known.StartMs < 0 || known.EndMs <= known.StartMs) return std::nullopt;
  if (known.EndMs > kLatestMs || known.CloseMs > kLatestMs || now_ms > kLatestMs) return std::nullopt;
  const std::int64_t period = known.EndMs - known.StartMs;
  RoundInfo round{.GameId = known.GameId, .Status = std::string(kBettingStatus)};
  round.RoundNumber = static_cast<std::int64_t>(std::floor(now_ms / static_cast<double>(period)));
  round.StartMs = round.RoundNumber * period;
  round.EndMs = round.StartMs + period;
  if (known.CloseMs > 0) round.CloseMs = round.EndMs - (known.EndMs - known.CloseMs);
  return round;
}

Task<GameState> RequestState(const std::string& game_id, bool prefetched) {
  const auto pending = prefetched ? GameStateCache::TakePending(game_id) : std::nullopt;
  return pending ? *pending : ApiClient::Get<GameState>(StatePath(game_id));
}

}  // namespace

Routine RoundController::LoadStateRoutine(bool use_cache) {
  const int epoch = epoch_;
  const double asked_at = Time::RealNow();
  const Task<GameState> reply = RequestState(GameId, use_cache);
  if (use_cache && !reply.IsCompleted()) ApplyState(GameStateCache::GetCached(GameId).get());
  SetRequestOverlay(true);
  co_await reply;
  SetRequestOverlay(false);

  HandleRequestError(reply.Error());
  ReceiveState(reply, epoch, use_cache ? StateLoad::Prefetched : StateLoad::Fresh, asked_at);
}

// The player did not ask for it, so it blocks nothing and reports only a dead session.
Routine RoundController::CheckStateRoutine() {
  const int epoch = epoch_;
  const double asked_at = Time::RealNow();
  const auto reply = ApiClient::Get<GameState>(StatePath(GameId));
  co_await reply;
  if (FailedUnauthorized(reply)) HandleRequestError(reply.Error());
  ReceiveState(reply, epoch, StateLoad::Check, asked_at);
}

void RoundController::ReceiveState(const Task<GameState>& reply, int epoch, StateLoad load, double asked_at) {
  // The prefetch has set the clock by its reply as it came, and the reply may have waited since.
  const std::optional<GameState>& state = reply.Result();
  if (state && state->Round && load != StateLoad::Prefetched) ServerClock::Sync(state->Round->ServerTimeMs, asked_at);
  // The server may have written this reply before or after the money that moved meanwhile: there is no telling.
  if (epoch != epoch_ || IsMovingMoney()) return DoubtState();
  if (!reply.Error()) GameStateCache::SetCached(GameId, reply.Result());
  if (reply.Result()) AdoptState(*reply.Result(), load);
  const bool first_load_failed = load == StateLoad::Prefetched && reply.Error();
  if (!first_load_failed && !(reply.Result() && Round)) DoubtState();
}

// Shows the state that was cached, while the real one is on its way.
void RoundController::ApplyState(const GameState* state) {
  if (!state) return;
  History = state->History;
  ShowHistory();
  // Beside any other balance the winnings may have been paid into it already, by a collect whose reply never came.
  const bool win_still_waits = state->Balance == Balance;
  ShowLastResult(win_still_waits ? WaitingWin(*state) : nullptr, StateSource::Cache);
  if (state->Round) Round = RoundRunningNow(*state->Round);
  if (win_still_waits && Round && Round->RoundNumber == state->Round->RoundNumber) view_->SetWinText(state->Winnings);
}

void RoundController::AdoptState(const GameState& state, StateLoad load) {
  ++epoch_;
  state_in_doubt_ = false;
  unanswered_round_ = -1;
  const auto situation = [this] { return std::tuple(Phase, AwaitedRound, Winnings, board_->ConfirmedTotal()); };
  const auto situation_before = situation();
  const std::string message_before = view_->MessageText->Content;

  SetBalance(state.Balance);
  TakeAsCounted(state);
  const bool collected = std::exchange(Winnings, state.Winnings) > 0 && Winnings <= 0;
  view_->SetWinText(Winnings);
  if (rules_.DefaultMinStake && state.MinStake > 0) MinStake = state.MinStake;
  History = state.History;
  ShowHistory();
  Round = state.Round;
  if (!Round) {
    // Stakes chosen for a round that the table no longer knows cannot be sent, and would only hide part of the balance.
    if (board_->HasPending()) board_->ClearPending();
    // The stakes of a won round would otherwise stay on without their win, and pass for a running bet.
    if (collected) ClearCollectedWin();
    ShowWinnings(Winnings > 0);
    RefreshBetUi();
    return ApplyBetLock();
  }

  const UncollectedWin* win = WaitingWin(state);
  const bool missed_a_result = AwaitedRound != Round->RoundNumber && last_revealed_round_ + 1 != Round->RoundNumber;
  if (load == StateLoad::Prefetched || win || missed_a_result) ShowLastResult(win, StateSource::Server);
  // Stakes were chosen for one round, and do not pass on to another.
  if (std::exchange(AwaitedRound, Round->RoundNumber) != Round->RoundNumber) board_->ClearPending();
  const std::vector<BetEntry> confirmed = ConfirmedEntries(state);
  board_->LoadConfirmed(confirmed);
  OnStateLoaded(win);
  EnterPhase(LoadedStateText(!confirmed.empty()));
  RefreshCountdown();
  // A check that finds nothing new leaves the player to read why it was needed.
  if (load == StateLoad::Check && situation() == situation_before) view_->SetMessage(message_before);
}

std::string RoundController::LoadedStateText(bool has_stakes) const {
  if (Winnings > 0) return std::string(kWonText);
  if (has_stakes) return std::string(kStakesAcceptedText);
  return Round->Status == kBettingStatus ? MinBetText() : std::string(kBettingClosedText);
}

void RoundController::CheckStateIfDue() {
  if (!state_in_doubt_ || state_check_ || IsMovingMoney() || Time::Now() < next_check_time_) return;
  next_check_time_ = Time::Now() + kCheckSpacingSeconds;
  state_check_ = StartRoutine(CheckStateRoutine());
}

std::string RoundController::LastResultValue(const UncollectedWin* win) const {
  if (win && !win->Result.empty()) return win->Result;
  return !History.empty() && History.front().Outcome ? History.front().Outcome->Value : std::string();
}

// So that a return to the table has something recent to show while it loads.
void RoundController::WriteBackToCache() const {
  const auto cached = GameStateCache::GetCached(GameId);
  // Until the first load the table knows less than the cache does.
  if (!cached || !Round || Phase == RoundPhase::None) return;
  cached->Round = Round;
  cached->History = History;
  cached->Balance = Balance;
  cached->Winnings = counting_in_ ? 0 : Winnings;
  if (cached->Winnings <= 0) cached->UncollectedWin.reset();
}

}  // namespace baize
