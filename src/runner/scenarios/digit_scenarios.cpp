/*
 * Takes the digit table through three rounds and two visits, against a known outcome. The steps
 * share state through the table itself: the chosen chip, the stakes on the keys and the waiting
 * win carry over from one routine to the next, so their order in DigitGameScenarioRoutine matters.
 * DigitRoundCycleRoutine is the common middle part of every round, from the reveal until its
 * message ends. It also stores the time of the result in the UiTestDirector, from which
 * ResultPanelHiddenRoutine later works out when the lamps should have settled. Pictures and lamps
 * are judged by sampling them over a while.
 */
#include "runner/scenarios/digit_scenarios.h"

#include <set>

#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/digit_probes.h"
#include "runner/probes/view_probes.h"
#include "runner/table_steps.h"
#include "runner/ui_test_director.h"
#include "tables/number_digit/digit/digit_round_controller.h"
#include "tables/number_digit/digit/digit_scene.h"

namespace baize::runner {
namespace {

// Against the fixed outcome.
constexpr std::string_view kWinningKey = "7";
constexpr std::string_view kLosingKey = "2";
constexpr std::string_view kUnstakedKey = "1";
// Counts from zero among the shown chips, so this is the second one. One press with it stakes 5,
// two keys make 10, and the 5 on key 7 wins 45, nine times the stake.
constexpr std::size_t kChipIndex = 1;
constexpr std::string_view kSingleStake = "5";
constexpr std::string_view kDoubleStake = "10";
constexpr std::string_view kExpectedWin = "45";

constexpr double kRoundDeadline = 75;
constexpr double kRevealSeconds = 20;
constexpr double kLampsSettleSeconds = 5.5;

// Fetches the view on every call, which matters here because the scenario leaves the table and
// comes back to another visit.
DigitGameView& View() { return Required<DigitGameView>(); }

bool IsFlashing() { return View().FlashStateObject->IsActiveSelf(); }
bool IsPulseHigh() { return GameView::IsVisible(View().WinnerPulseObject()); }

std::string FlashState() { return StateMarker(IsFlashing()); }
std::string PulseState() { return StateMarker(IsPulseHigh()); }
std::string WinningKeySprite() { return GetDigitKeySprite(kWinningKey); }
// In step means that the key shows its plain picture while the marker is visible and another
// picture while it is not. Both sides are compared as flags, so any picture but the plain one
// counts as the second state.
std::string PulseStep() { return StepMarker(IsPulseHigh(), WinningKeySprite() == kKeySpriteName); }

Routine PressKeyRoutine(std::string_view key) {
  ClickDigitKey(key);
  co_await Seconds(0.3);
}

Routine WatchWinningKeyRoutine(Expect expected) {
  return CheckChangesRoutine("the winning key", &WinningKeySprite, expected);
}

// Follows a round from before its reveal to the betting after it.
Routine DigitRoundCycleRoutine() {
  const bool revealing = co_await WaitPhaseRoutine(kRevealingPrefix, kRoundDeadline);
  // Returns without touching LastResultTime, which then still holds the previous round's value.
  if (!revealing) co_return;
  co_await Seconds(1.5);
  Capture("Digits: reveal");
  co_await CheckChangesRoutine("the turning emblem", &GetDigitSpinnerSprite, Expect::Changing);

  const double deadline = Time::Now() + kRevealSeconds;
  // Stops near the end of the clip, past 97 percent, or when the lamps start, whichever comes
  // first. The frame read next is only logged, to show where the emblem came from.
  co_await Until([] { return View().ClipPlayer->Progress() > 0.97f || IsFlashing(); }, kRevealSeconds);
  const std::string late_frame = GetDigitSpinnerSprite();
  // Shares the deadline set before the previous wait: if that took 15 of the 20 seconds, about 5
  // remain here.
  co_await Until(&IsFlashing, deadline - Time::Now());
  // Noted as soon as the wait for the lamps ends. The checks below take time themselves, and a
  // later reading would push back the moment at which the lamps are expected to rest.
  const double result_time = Time::Now();
  const std::string landing_frame = GetDigitSpinnerSprite();
  Log("The emblem went from {} to {}", late_frame, landing_frame);
  co_await CheckChangesRoutine("the landed emblem", &GetDigitSpinnerSprite, Expect::Steady);
  // The check before shows that the emblem holds still; this one shows that it does so on the
  // frame it landed on, not on a later one.
  CheckEqual("the emblem", GetDigitSpinnerSprite(), landing_frame);
  co_await CheckChangesRoutine("the lamps", &FlashState, Expect::Changing);

  co_await UntilPhaseEnds(kRevealingPrefix, deadline - Time::Now());
  co_await Seconds(0.3);
  // Written last, once the reveal message is over or its time is up, for ResultPanelHiddenRoutine
  // to use.
  UiTestDirector::Current().LastResultTime = result_time;
}

Routine ResultPanelHiddenRoutine() {
  // Measured from the result, not from this call. With a result at 100 it waits until just after
  // 105.5, and goes on at once if the checks in between took longer.
  co_await Until([] { return Time::Now() > UiTestDirector::Current().LastResultTime + kLampsSettleSeconds; });
  co_await CheckChangesRoutine("the lamps", &FlashState, Expect::Steady);
  // Steady lamps could also be stuck on, so the resting state is checked separately.
  Check(!IsFlashing() && View().IdleStateObject->IsActiveSelf(), "the lamps are back at rest");
}

Routine CheckPulseFadesRoutine() {
  // Takes 25 samples with pauses of 0.03 seconds, about three quarters of a second in all.
  std::set<std::string> alphas;
  for (int sample = 0; sample < 25; ++sample) {
    alphas.insert(AlphaOf(View().WinnerPulseObject()->Get<Image>()));
    co_await Seconds(0.03);
  }
  // The set keeps distinct alphas, rounded to two decimals. A marker that merely switched on and
  // off would give two, so four or more show values in between.
  Check(alphas.size() >= 4, "the winner marker fades", ListOf({alphas.begin(), alphas.end()}));
  Capture("Digits: pulse");
}

Routine ArriveRoutine() {
  co_await EnterDigitGameRoutine("first visit");
  co_await CollectLeftoversRoutine();
  const std::size_t results = GetDigitHistoryCount();
  Check(results >= 1 && results <= 10, "the history has one to ten rows", std::to_string(results));
  Check(!IsShown(View().StartHiddenPanel), "the history's template is hidden");
  Log("Waiting for the first round");
  co_await WaitDigitBettingRoutine(30);
}

// Leaves 5 on the winning key, which the next routine confirms and on which the expected win
// rests.
Routine StakeAndUndoRoutine() {
  const GameAudio& audio = Required<DigitGameAudio>();
  CheckContains("the message", GetDigitPhaseText(), kBettingOpenWord);
  co_await SoundPlayedRoutine([] { ClickObject(ShownChips().at(kChipIndex)); }, audio.ClickClip, "choosing a chip");
  co_await Seconds(0.3);
  co_await SoundPlayedRoutine([] { ClickDigitKey(kWinningKey); }, audio.ChipClip, "pressing a key");
  // Pressed second on purpose: undo takes back the latest stake, so this key must empty while the
  // winning one keeps its 5.
  ClickDigitKey(kLosingKey);
  co_await Seconds(0.5);
  Capture("Digits: two stakes");
  CheckTable(GetDigitStakeText() == kDoubleStake && GetDigitKeyText(kWinningKey) == kSingleStake &&
                 GetDigitKeyText(kLosingKey) == kSingleStake,
             "two keys hold a chip each");
  CheckEqual("a staked key's picture", WinningKeySprite(), kLitKeySpriteName);
  CheckEqual("an empty key's picture", GetDigitKeySprite(kUnstakedKey), kKeySpriteName);

  co_await PressButtonRoutine(&GameView::UndoButton, 0.3);
  CheckTable(GetDigitStakeText() == kSingleStake && GetDigitKeyText(kLosingKey).empty(),
             "undo takes the last chip back");
}

Routine WinningRoundRoutine() {
  co_await ConfirmRoutine("first round", 1.5);
  Capture("Digits: confirmed");
  // Pressed after the confirm, so the stake must remain at 5 and not grow to 10.
  co_await PressKeyRoutine(kUnstakedKey);
  CheckEqual("the stake after a press too late", GetDigitStakeText(), kSingleStake);
  co_await WaitDigitCountdownEqualsRoutine(8);
  Capture("Digits: before the reveal");
  co_await DigitRoundCycleRoutine();

  Capture("Digits: won");
  CheckTable(IsDigitCollectEnabled(), "the win can be collected");
  CheckEqual("the win", GetDigitWinText(), kExpectedWin);
  CheckStartsWith("the emblem", GetDigitSpinnerSprite(), kResultFramePrefix);
  CheckStartsWith("the message", GetDigitPhaseText(), kWonPrefix);
  co_await WatchWinningKeyRoutine(Expect::Changing);
  co_await CheckChangesRoutine("the winner marker", &PulseState, Expect::Changing);
  co_await CheckStaysRoutine("the key's step with the marker", &PulseStep, kInStepMarker);
  co_await CheckPulseFadesRoutine();
  // Comes last because it waits for the lamps to settle, while the checks above need the win still
  // blinking.
  co_await ResultPanelHiddenRoutine();
}

Routine CollectWinRoutine() {
  // With a win waiting the table should take no stakes, so the key's text stays empty.
  co_await PressKeyRoutine(kUnstakedKey);
  CheckEqual("a key pressed while winnings wait", GetDigitKeyText(kUnstakedKey), "");
  co_await CollectRoutine(2.5);
  Capture("Digits: collected");
  CheckTable(GetDigitWinText() == kZeroStakeText && GetDigitStakeText() == kZeroStakeText,
             "collecting clears the table");
  // Collecting ends the blink, so the key that was changing before must now hold still.
  co_await WatchWinningKeyRoutine(Expect::Steady);
}

Routine RebetAndClearRoutine() {
  Check(IsShown(View().RebetButton), "a rebet is offered");
  Log("Waiting for the second round");
  co_await WaitDigitBettingRoutine(25);
  co_await PressButtonRoutine(&GameView::RebetButton, 0.4);
  CheckEqual("the key's stake after the rebet", GetDigitKeyText(kWinningKey), kSingleStake);
  // Takes the rebet stake off again, so that the next routine's press is the only stake on the
  // table.
  co_await PressButtonRoutine(&GameView::ClearButton, 0.4);
  CheckEqual("the stake after clearing", GetDigitStakeText(), kZeroStakeText);
}

// The stake is left for the table to send at the close.
Routine LosingRoundRoutine() {
  co_await PressKeyRoutine(kLosingKey);
  // The two waits enclose the close: at 11 seconds the stake is still unsent, and at 9, after a
  // short pause, it has to be accepted without a confirm.
  co_await WaitDigitCountdownEqualsRoutine(11);
  CheckTable(!PhaseStartsWith(kStakesAcceptedPrefix), "the stake is pending until the close");
  co_await WaitDigitCountdownEqualsRoutine(9);
  co_await Seconds(0.5);
  Capture("Digits: closed");
  CheckTable(PhaseStartsWith(kStakesAcceptedPrefix) && GetDigitStakeText() == kSingleStake,
             "the close sends the stake");

  co_await DigitRoundCycleRoutine();
  co_await Seconds(1.2);
  Capture("Digits: lost");
  CheckTable(!IsDigitCollectEnabled(), "a loss leaves nothing to collect");
  // The winning key blinks even though nothing was staked on it, and comes to rest within the four
  // seconds below.
  co_await WatchWinningKeyRoutine(Expect::Changing);
  CheckEqual("the stake after a loss", GetDigitStakeText(), kZeroStakeText);
  co_await Seconds(4);
  co_await WatchWinningKeyRoutine(Expect::Steady);
}

// Leaves the win uncollected, as the second visit is there to find it again.
Routine WinAndLeaveRoutine() {
  Log("Waiting for the third round");
  co_await WaitDigitBettingRoutine(25);
  co_await PressKeyRoutine(kWinningKey);
  co_await ConfirmRoutine("third round", 1.5);
  co_await DigitRoundCycleRoutine();
  CheckTable(IsDigitCollectEnabled(), "the second win can be collected");
  co_await Seconds(2);
  co_await ReturnToLobbyRoutine();
}

Routine ReturnAndCollectRoutine() {
  co_await EnterDigitGameRoutine("second visit");
  co_await Seconds(1);
  Capture("Digits: back at the table");
  // All three must survive the trip through the lobby: the collect button, the 5 on the key and
  // the win of 45.
  CheckTable(
      IsDigitCollectEnabled() && GetDigitKeyText(kWinningKey) == kSingleStake && GetDigitWinText() == kExpectedWin,
      "the win and its stake are still there");
  co_await WatchWinningKeyRoutine(Expect::Changing);

  // The result of this wait is not used. If the message does not come within 75 seconds, the check
  // below fails.
  co_await Until([] { return PhaseStartsWith(kCollectFirstPrefix); }, kRoundDeadline);
  co_await Seconds(2);
  Capture("Digits: collect first");
  // The countdown has to stand at exactly "0" while the win is waiting.
  CheckTable(PhaseStartsWith(kCollectFirstPrefix) && GetDigitTimerText() == "0", "the table stands until the collect");
  co_await CollectRoutine(4);
  Capture("Digits: collected late");
  // Asks for more than zero, so neither a countdown still standing at 0 nor an unreadable one,
  // which gives -1, counts as a restart.
  CheckTable(GetViewTimerSeconds() > 0 && GetDigitWinText() == kZeroStakeText, "the collect starts the table again");
}

}  // namespace

// The chip is chosen only in StakeAndUndoRoutine. The stakes of 5 expected in later rounds depend
// on that choice lasting, so that step cannot be dropped or moved behind them.
Routine DigitGameScenarioRoutine() {
  co_await ArriveRoutine();
  co_await StakeAndUndoRoutine();
  co_await WinningRoundRoutine();
  co_await CollectWinRoutine();
  co_await RebetAndClearRoutine();
  co_await LosingRoundRoutine();
  co_await WinAndLeaveRoutine();
  co_await ReturnAndCollectRoutine();
  co_await ReturnToLobbyRoutine();
  LogLobbySummary();
}

}  // namespace baize::runner
