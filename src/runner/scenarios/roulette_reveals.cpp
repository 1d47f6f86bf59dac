// The roulette scenarios that measure a reveal frame by frame.
#include <algorithm>
#include <vector>

#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "runner/scenarios/roulette_scenarios.h"
#include "runner/scenarios/roulette_steps.h"
#include "runner/table_steps.h"
#include "tables/common/table_names.h"
#include "tables/common/table_texts.h"
#include "tables/roulette_card/roulette/roulette_game_view.h"
#include "tables/roulette_card/roulette/roulette_panel_focus_controller.h"

namespace baize::runner {
namespace {

// Needs at least one sample, since the maximum, the first and the last are all read without a test
// for empty.
void JudgeZoom(const std::vector<float>& scales) {
  const float largest = std::ranges::max(scales);
  int drops = 0;
  // Counts the frames that fall more than 0.0001 below the one before, so rounding noise does not
  // count: 1.2000 to 1.1990 is a drop, 1.20000 to 1.19995 is not.
  for (std::size_t frame = 1; frame < scales.size(); ++frame) drops += scales[frame] < scales[frame - 1] - 0.0001f;
  Log("The zoom went from {:.3f} to {:.3f}, at most {:.3f}, in {} frames", scales.front(), scales.back(), largest,
      scales.size());
  // A peak above the final value means that the zoom came back down: a peak of 1.300 that ends at
  // 1.295 fails. The drops are judged only when this passes, and they catch a dip that recovered
  // before the end.
  if (Check(largest <= scales.back() + 0.001f, "the zoom does not fall back",
            fmt::format("{:.3f} then {:.3f}", largest, scales.back()))) {
    Check(drops == 0, "the zoom only grows", fmt::format("{} drops", drops));
  }
}

struct TimedRound {
  std::string_view Label;
  // Empty for no stake.
  std::string_view SpotKey;
};

constexpr TimedRound kTimedRounds[] = {
    {"won stake", kWinningSpotKey}, {"lost stake", kLosingSpotKey}, {"no stake", ""}};

// From the end of the spin. Negative for what was not seen after it.
struct Delays {
  double History = -1;
  double Collect = -1;
  double Light = -1;
  double Stake = -1;
};

// The cell at the front stands for the state of the history: the measurement takes a change of it
// as the arrival of a result. Null when the history is empty.
const Node* OldestResult() {
  const auto cells = Required<RouletteResultHistory>().Container->Children();
  return cells.empty() ? nullptr : cells.front().get();
}

// Starts in the frame in which the reveal does.
RoutineOf<Delays> MeasureDelaysRoutine(std::string_view label) {
  const double reveal = Time::Now();
  const Ref<const Node> oldest = OldestResult();
  co_await NextFrame();
  // The end is reckoned from the start of the reveal and not from this later frame: a reveal at
  // 100.0 that lasts 5 s ends at 105.0.
  const double spin_end = reveal + Required<SpineResultPlayer>().Duration;

  Delays delays;
  bool captured = false;
  // The time since the end starts out negative, so the frames of the spin are sampled too, up to 4
  // s past its end.
  for (double since = Time::Now() - spin_end; since < 4; since = Time::Now() - spin_end) {
    const auto note = [since](double& delay, bool seen) {
      // A sighting during the spin stores a negative time, which the next sighting overwrites.
      // What is already there when the spin ends thus gets the first time from zero up, and what
      // was seen only earlier stays negative.
      if (delay < 0 && seen) delay = since;
    };
    note(delays.History, OldestResult() != oldest.Get());
    note(delays.Collect, GetButtonState());
    note(delays.Light, GetResultLightAlpha() == kFullAlphaText);
    note(delays.Stake, GetViewStakeText() == kZeroStakeText);
    // The exchange makes this one capture per round, in the first frame that shows the new history
    // after the spin.
    if (delays.History >= 0 && !std::exchange(captured, true)) Capture(label);
    co_await NextFrame();
  }
  co_return delays;
}

void JudgeDelays(const TimedRound& round, const Delays& delays) {
  const auto labelled = [&round](std::string_view text) { return fmt::format("{}: {}", round.Label, text); };
  Log("{}: history {:.3f} s, collect {:.3f} s, light {:.3f} s, stake {:.3f} s", round.Label, delays.History,
      delays.Collect, delays.Light, delays.Stake);
  CheckDelay(delays.History, labelled("the history"));
  CheckDelay(delays.Light, labelled("the winning number's light"));
  if (round.SpotKey == kWinningSpotKey) {
    CheckDelay(delays.Collect, labelled("the collect button"));
    // A won stake may stay for good or leave after a quarter of a second: -1 and 0.40 pass, 0.10
    // fails.
    Check(delays.Stake < 0 || delays.Stake >= 0.25, labelled("the stake stays on the table"));
  } else {
    Check(delays.Collect < 0, labelled("there is nothing to collect"));
    // With nothing staked the text reads zero from the start, so its delay would say nothing about
    // clearing.
    if (!round.SpotKey.empty()) CheckDelay(delays.Stake, labelled("the clearing of the stake"));
  }
}

}  // namespace

Routine MonotonicValueRoutine() {
  EnableRouletteMotion();
  co_await OpenTableRoutine(RouletteCase(), 20, 0);
  const auto* focus = FindComponent<RoulettePanelFocusController>();
  if (!focus || !focus->ZoomTarget) co_return LogFail("The table has nothing to zoom");
  const Ref<Node> wheel = focus->ZoomTarget;
  Check(focus->FocusEnabled, "motion is on");
  const bool revealing = co_await WaitPhaseRoutine(kRevealingPrefix, 75);
  if (!revealing) co_return;

  std::vector<float> scales;
  bool captured = false;
  for (const double end = Time::Now() + 2.5; Time::Now() < end;) {
    scales.push_back(wheel->Scale.X);
    // True from 1.3 s into the 2.5 s window, and captured only once.
    if (Time::Now() > end - 1.2 && !std::exchange(captured, true)) Capture("roulette zoom");
    co_await NextFrame();
  }
  JudgeZoom(scales);
}

Routine ReactionTimingRoutine() {
  co_await OpenRouletteRoutine(3);
  for (const TimedRound& round : kTimedRounds) {
    co_await WaitNumberTextAtLeastRoutine(15);
    if (!round.SpotKey.empty()) {
      co_await StakeTenRoutine(round.SpotKey);
      ClickByName(kConfirmButtonName);
    }
    // Nothing may pause between this wait and the measurement, which takes its first moment as the
    // start of the reveal.
    const bool revealing = co_await WaitPhaseRoutine(kRevealingPrefix, 90);
    if (!revealing) co_return;
    const Delays delays = co_await MeasureDelaysRoutine(round.Label);
    JudgeDelays(round, delays);
    // The win is collected before the next round, for a collect button still on offer would fail
    // the check that the lost round has nothing to collect.
    if (round.SpotKey == kWinningSpotKey && GetButtonState()) co_await CollectRoutine(3);
  }
}

}  // namespace baize::runner
