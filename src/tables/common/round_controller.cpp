/*
 * Runs a table's life cycle and clock. Start checks the login and the table's configuration, fills
 * in what the rest relies on, then joins the room and loads the state. From there socket events
 * and loaded states set Round and Phase, and Update follows them frame by frame: it sends unsent
 * stakes and closes betting when the time is up, then polls for a late result or waits for the
 * collect. Replies compare epoch_ with its value at their request to learn whether the table has
 * moved on.
 */
#include "tables/common/round_controller.h"

#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "session/api_exception.h"
#include "session/end_session.h"
#include "session/game_session.h"
#include "session/server_clock.h"
#include "session/socket_client.h"
#include "session/wire.h"

namespace baize {
namespace {

constexpr double kDefaultCloseMs = 10000;
constexpr double kLateResultMs = 3000;
constexpr double kPollSpacingSeconds = 3;

// The last five seconds in which stakes are taken.
bool IsUrgent(int seconds) { return seconds > 10 && seconds <= 15; }

}  // namespace

RoundController::RoundController(TableRules rules)
    : GameKey(rules.GameKey), MinStake(rules.DefaultMinStake.value_or(0)), rules_(rules) {}

void RoundController::Awake() {
  view_ = FindComponent<GameView>();
  board_ = FindComponent<BetBoard>();
  audio_ = FindComponent<GameAudio>();
  BalanceLabel = FindComponent<AmountLabel>();
}

void RoundController::Start() {
  if (!GameSession::IsLoggedIn()) return Scenes::Load(kLoginScene);
  const std::optional<GameConfig> config = GameSession::FindConfig(GameKey);
  if (!config || !config->Enabled) return Scenes::Load(view_->LobbySceneName);

  // JoinRoom and LoadStateRoutine both use the id, and the event handlers drop whatever carries
  // another one.
  GameId = config->Id;
  if (rules_.DefaultMinStake && config->MinBet > 0) MinStake = config->MinBet;
  Balance = GameSession::Balance();
  SetUpTable(*config);
  board_->Changed.Subscribe(*this, &RoundController::RefreshBetUi);
  WireButtons();

  ShowWinnings(false);
  RefreshBetUi();
  ApplyBetLock();

  JoinRoom();
  StartRoutine(LoadStateRoutine(/*use_cache=*/true));
}

void RoundController::WireButtons() {
  PlayClickThen(view_->ConfirmButton, [this] { StartRoutine(PlaceBetsRoutine()); });
  PlayClickThen(view_->RebetButton, [this] { Rebet(); });
  PlayClickThen(view_->CollectButton, [this] { StartRoutine(ClaimWinningsRoutine()); });
  view_->BackButton->Clicked.Subscribe(*this, &RoundController::LeaveTable);
  for (const auto& button : view_->GetClearButtons()) {
    PlayClickThen(button, [this] { StartRoutine(ClearPendingRoutine()); });
  }
  for (const auto& button : view_->GetUndoButtons()) PlayClickThen(button, [this] { Undo(); });
  for (const auto& button : view_->ChipButtons) PlayClickThen(button);
  PlayClickThen(view_->EraserButton);
}

void RoundController::PlayClickThen(const Ref<Button>& button, std::function<void()> action) {
  if (!button) return;
  button->Clicked.Subscribe(*this, [this, action = std::move(action)] {
    audio_->PlayEffect(audio_->ClickClip);
    if (action) action();
  });
}

void RoundController::JoinRoom() {
  SocketClient& socket = SocketClient::GetOrCreate();
  // The handlers are in place before the socket connects and joins, so the first events find them.
  socket.RoundStarted.Subscribe(*this, &RoundController::OnRoundStarted);
  socket.RoundResultReceived.Subscribe(*this, &RoundController::OnRoundResult);
  socket.PayoutReceived.Subscribe(*this, &RoundController::OnPayout);
  socket.ConnectionChanged.Subscribe(*this, &RoundController::OnConnectionChanged);
  socket.Connect();
  socket.JoinRoom(GameId);
}

void RoundController::LeaveTable() {
  if (const auto socket = SocketClient::Instance()) socket->LeaveRoom();
  Scenes::Load(view_->LobbySceneName);
}

void RoundController::OnDestroy() {
  WriteBackToCache();
  // Instance rather than GetOrCreate, so that tearing down the table does not create a client just
  // to leave.
  if (const auto socket = SocketClient::Instance()) socket->LeaveRoom();
}

// Busy covers an open request, and confirmed stakes rule out a second submission in the same
// round.
bool RoundController::BetsOpen() const {
  return Phase == RoundPhase::Betting && Round && !Busy && Winnings <= 0 && board_->ConfirmedTotal() <= 0;
}

// A round that ends at 60000 and names no close stops taking stakes at 50000. Round must be set.
double RoundController::BetCloseTime() const {
  return Round->CloseMs > 0 ? static_cast<double>(Round->CloseMs) : static_cast<double>(Round->EndMs) - kDefaultCloseMs;
}

std::string RoundController::MinBetText() const { return GameView::FormatMinStakeMessage(MinStake); }

void RoundController::Update() {
  CheckStateIfDue();
  RefreshCountdown();
  // FollowBetting may close the round, and the next line then already follows it as closed in the
  // same frame.
  if (Round && Phase == RoundPhase::Betting) FollowBetting();
  if (Round && Phase == RoundPhase::Closed) FollowClosedRound();
}

void RoundController::RefreshCountdown() {
  if (!Round) return;
  const int seconds = ServerClock::SecondsUntil(Round->EndMs);
  // Before the first load Round can come from the cache, so its time is shown without urgency or
  // ticks.
  if (Phase == RoundPhase::None) return ShowCountdown(seconds, false);
  if (Phase == RoundPhase::AwaitingCollect) return ShowCountdown(0, false);

  ShowCountdown(seconds, IsUrgent(seconds));
  const bool ticks = seconds > 0 && seconds <= rules_.TickFromSecond && Phase != RoundPhase::Revealing;
  // The exchange stands first so that LastSecond keeps up even when nothing ticks. Many frames
  // share a second, and only the first of them can play the clip.
  if (std::exchange(LastSecond, seconds) != seconds && ticks) audio_->PlayEffect(audio_->TickClip, rules_.TickVolume);
}

void RoundController::FollowBetting() {
  if (ServerClock::ServerNowMs() < BetCloseTime()) return;
  // Stakes that the server may have taken do not go out again unasked: arriving late, they would be taken a second
  // time, for the next round.
  const bool unsent = board_->HasPending() && unanswered_round_ != Round->RoundNumber;
  // The exchange runs only if there are unsent stakes, and lets one automatic submission through
  // per round, so a refused one is not repeated every frame.
  if (unsent && std::exchange(AutoSubmittedRound, Round->RoundNumber) != Round->RoundNumber) {
    StartRoutine(PlaceBetsRoutine());
  }
  // An open request holds betting in its phase, so the stakes stay on the board for the reply to
  // confirm. The first frame after it closes the round.
  if (!Busy) CloseBetting();
}

void RoundController::FollowClosedRound() {
  OnClosedFrame(ServerClock::SecondsUntil(Round->EndMs));
  const double overdue_ms = ServerClock::ServerNowMs() - ClosedUntil;
  if (overdue_ms < 0) return;
  if (Winnings > 0) return AwaitCollect();
  // Polls begin 3 seconds after the round's end. LastPollTime is set when a reply arrives, so the
  // spacing counts from there and not from the request.
  if (!Polling && overdue_ms >= kLateResultMs && Time::Now() - LastPollTime > kPollSpacingSeconds) {
    StartRoutine(PollRoundRoutine());
  }
}

void RoundController::EnterPhase(std::string_view message) {
  // The status is what the round had when it began: one whose result has been revealed is over, whatever it said.
  const bool takes_bets = Round && Round->Status == kBettingStatus && Round->RoundNumber > last_revealed_round_;
  Phase = takes_bets ? RoundPhase::Betting : RoundPhase::Closed;
  // Stakes that can no longer be sent would only make the balance look smaller than it is.
  if (!BetsOpen() && board_->HasPending()) board_->ClearPending();
  // While money is moving the collect button stays dark, even with winnings waiting.
  ShowWinnings(Winnings > 0 && !IsMovingMoney());
  view_->SetMessage(message);
  RefreshBetUi();
  ApplyBetLock();
}

void RoundController::CloseBetting() {
  Phase = RoundPhase::Closed;
  // Kept apart from Round, which OnRoundStarted replaces with the next round right after closing
  // this one.
  ClosedUntil = static_cast<double>(Round->EndMs);
  // FollowBetting does not close while Busy, but OnRoundStarted can. The new epoch makes
  // PlaceBetsRoutine treat its reply as late, so it does not confirm stakes that the next line
  // clears.
  if (Busy) ++epoch_;
  board_->ClearPending();
  OnBettingClosed();
  ApplyBetLock();
  if (Winnings <= 0 && board_->ConfirmedTotal() <= 0) view_->SetMessage(kBettingClosedText);
}

void RoundController::AwaitCollect() {
  Phase = RoundPhase::AwaitingCollect;
  view_->SetMessage(rules_.CollectFirstText);
}

// Keeps the table and the session on the same figure. The label is left alone, because
// RefreshBetUi takes off the pending stakes and CountInRoutine animates it.
void RoundController::SetBalance(double balance) {
  Balance = balance;
  GameSession::SetBalance(balance);
}

void RoundController::SetRequestOverlay(bool on) {
  if (!RequestOverlay) return;
  for (Graphic* graphic : RequestOverlay->GetAllInChildren<Graphic>(Search::IncludeInactive)) graphic->Tint.A = 0;
  RequestOverlay->SetActive(on);
}

// Returns false only when there is no error, so callers may pass a reply's error unchecked. An
// expired login ends the session without a message.
bool RoundController::HandleRequestError(const std::exception* error) {
  if (!error) return false;
  const auto* refusal = dynamic_cast<const ApiException*>(error);
  if (refusal && refusal->IsUnauthorized()) {
    EndSession(kLoginScene);
    return true;
  }

  // Only a refusal by the server brings its own words. Other failures leave this empty and get the
  // general text below.
  std::string_view message = refusal ? refusal->what() : "";
  if (refusal && refusal->ErrorCode == kInsufficientBalanceCode) message = kInsufficientBalanceText;
  if (refusal && refusal->ErrorCode == kWinningsPendingCode) {
    // A collect button is of no use until the table knows what there is to collect.
    Winnings > 0 ? ShowWinnings(true) : DoubtState();
  }
  view_->SetMessage(message.empty() ? kRequestFailedMessage : message);
  return true;
}

}  // namespace baize
