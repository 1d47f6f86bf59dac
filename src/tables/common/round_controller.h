// The round flow of all four tables: it follows the server's rounds, sends the stakes, reveals and collects.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/records.h"
#include "tables/common/amount_label.h"
#include "tables/common/bet_board.h"
#include "tables/common/game_audio.h"
#include "tables/common/game_view.h"
#include "tables/common/table_texts.h"

namespace baize {

enum class RoundPhase { None, Betting, Closed, Revealing, AwaitingCollect };

// The differences between the tables that are mere facts.
struct TableRules {
  std::string_view GameKey;
  // Holds until the server names one. A table without it has no minimum, whatever the server says.
  std::optional<double> DefaultMinStake;
  std::string_view CollectFirstText = kCollectFirstText;
  // The prompt after winnings were collected in mid-round.
  std::string_view AfterCollectText = kBettingPrompt;
  float TickVolume = 0.5f;
  int TickFromSecond = std::numeric_limits<int>::max();
  bool WaitsForPayoutWithoutStakes = true;
  bool LogsPolls = true;
};

// Its parts are in round_controller.cpp (life cycle and clock), round_stakes.cpp, round_state.cpp and
// round_results.cpp. A table derives from it and fills in the hooks.
class RoundController : public Component, public Updatable {
 public:
  // Invisible, and over everything while a submission or a load runs.
  Ref<Node> RequestOverlay;
  Ref<AmountLabel> BalanceLabel;

  std::string GameKey;
  std::string GameId;
  float CollectSeconds = 1.5f;

  RoundPhase Phase = RoundPhase::None;
  std::optional<RoundInfo> Round;
  // The round whose result the table will reveal.
  std::int64_t AwaitedRound = -1;
  // As the server last reported it; the label shows it less the pending stakes.
  double Balance = 0;
  double Winnings = 0;
  double MinStake = 0;
  std::vector<BetEntry> RebetEntries;
  // Newest first.
  std::vector<HistoryEntry> History;
  // By round, until that round is revealed.
  std::map<std::int64_t, Payout> Payouts;
  // A submission or a collect request is open.
  bool Busy = false;
  bool Polling = false;
  int LastSecond = -1;
  std::int64_t AutoSubmittedRound = -1;
  double LastPollTime = -100;
  double ClosedUntil = 0;

  // Stakes can be changed and sent only while this holds.
  bool BetsOpen() const;
  double BetCloseTime() const;
  // What the table says while betting is open and nothing is staked.
  virtual std::string MinBetText() const;

  void Rebet();
  void Undo();
  Routine ClearPendingRoutine();
  Routine PlaceBetsRoutine();
  Routine ClaimWinningsRoutine();
  void LeaveTable();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  enum class StateSource { Cache, Server };
  enum class Verdict { Won, Lost };

  explicit RoundController(TableRules rules);

  // Hooks for the table's state. The win is null unless winnings wait.

  // Registers the bet targets and wires what only this table has.
  virtual void SetUpTable(const GameConfig& config) = 0;
  virtual void ShowHistory() = 0;
  // Puts the wheel or the dealer at rest on a result that was not revealed here.
  virtual void ShowLastResult(const UncollectedWin* win, StateSource source) = 0;
  virtual void OnStateLoaded(const UncollectedWin* win) = 0;
  // Lights the collect button and the winners, or puts them out.
  virtual void ShowWinnings(bool waiting) = 0;

  // Hooks for the clock and the stakes.

  virtual void ShowCountdown(int seconds, bool urgent) { view_->SetTimer(seconds, urgent); }
  virtual void OnClosedFrame(int /*seconds_left*/) {}
  virtual void OnBettingClosed() {}
  // Stakes are about to be added: what is left of the last result makes way.
  virtual void ClearShownResult() {}
  // May refuse the stakes of a rebet, with a message of its own.
  virtual bool AcceptsRebet() { return true; }
  virtual void OnPendingCleared() {}
  virtual void OnStakesConfirmed() {}
  virtual void ApplyBetLock();

  // Hooks for a result, in the order in which they run.

  virtual std::string DescribeOutcome(const RoundOutcome& outcome) const;
  // Spins or deals, and then shows the history and the winners.
  virtual Routine ShowOutcomeRoutine(std::int64_t round_number, RoundOutcome outcome) = 0;
  // What the rebet button offers after a round with stakes, which are all confirmed by now.
  virtual std::vector<BetEntry> BuildRebetEntries() const { return board_->GetConfirmedEntries(); }
  // The win has been counted or the stakes cleared; the next round's betting waits for this to end.
  virtual Routine ShowVerdictRoutine(Verdict verdict, RoundOutcome outcome) = 0;
  virtual void OnRevealEnded(Verdict /*verdict*/, const RoundOutcome& /*outcome*/) {}
  // The winnings have been counted into the balance.
  virtual void OnCollected() = 0;

  // For a table's own press handler.

  // Deals with a press while betting is locked or the eraser is armed. True when it is to place a stake instead.
  bool PressPlacesStake(const BetTarget& target);
  // Adds one chip to each target as one undo step. False, with a notice, when the free balance does not cover them.
  bool PlaceChips(const std::vector<const BetTarget*>& targets);
  // Makes the button play the click and then run the action, if there is one.
  void PlayClickThen(const Ref<Button>& button, std::function<void()> action = nullptr);
  // The win's result, else the newest of the history, else nothing.
  std::string LastResultValue(const UncollectedWin* win) const;
  void RefreshBetUi();
  void RefreshUndo();

 private:
  // A check is a load in the background that the table starts itself, when it has lost track of the server's books.
  enum class StateLoad { Prefetched, Fresh, Check };

  // Life cycle and clock.
  void WireButtons();
  void JoinRoom();
  void RefreshCountdown();
  void FollowBetting();
  void FollowClosedRound();
  void EnterPhase(std::string_view message);
  void CloseBetting();
  void AwaitCollect();
  void SetBalance(double balance);
  void SetRequestOverlay(bool on);
  bool HandleRequestError(const std::exception* error);

  // Stakes.
  bool CanAfford(double amount);
  void ShowStakingPrompt();
  void ConfirmSubmission();

  // State.
  Routine LoadStateRoutine(bool use_cache);
  Routine CheckStateRoutine();
  // The request left at asked_at, in real time.
  void ReceiveState(const Task<GameState>& reply, int epoch, StateLoad load, double asked_at);
  void ApplyState(const GameState* state);
  void AdoptState(const GameState& state, StateLoad load);
  std::string LoadedStateText(bool has_stakes) const;
  void DoubtState() { state_in_doubt_ = true; }
  void CheckStateIfDue();
  bool IsMovingMoney() const { return Busy || counting_in_ || Phase == RoundPhase::Revealing; }
  void WriteBackToCache() const;

  // Results.
  void OnRoundStarted(const RoundInfo& round);
  void OnRoundResult(const RoundResult& result);
  void OnPayout(const Payout& payout);
  void OnConnectionChanged(bool connected);
  Routine PollRoundRoutine();
  void RecoverResult(const GameState& state);
  // The server wrote the state after the rounds of its history were settled, so its winnings hold their wins.
  void TakeAsCounted(const GameState& state);
  Routine RevealRoundRoutine(RoundResult result);
  Verdict Settle(std::int64_t round_number);
  void MoveOnToCurrentRound(std::string_view message);
  void ClearCollectedWin();
  Routine CountInRoutine(double new_balance);

  TableRules rules_;
  Ref<GameView> view_;
  Ref<BetBoard> board_;
  Ref<GameAudio> audio_;

  std::int64_t last_revealed_round_ = -1;
  // A state has counted the wins of this round and those before it, paid or not. No payout event adds to them.
  std::int64_t counted_through_ = -1;
  bool counting_in_ = false;
  // Goes up whenever the table's amounts move. A reply to a request from an earlier epoch describes the past.
  int epoch_ = 0;
  bool state_in_doubt_ = false;
  // The round of a submission that the server may or may not have taken, until a state says which.
  std::int64_t unanswered_round_ = -1;
  RoutineHandle state_check_;
  double next_check_time_ = 0;
};

}  // namespace baize
