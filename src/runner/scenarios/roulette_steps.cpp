/*
 * Plays the roulette table by clicking its nodes by name, and judges it by what the probes read
 * back from the view. An entry compares two snapshots taken around a pause, while a stake is a
 * chain of clicks, each followed by a pause. The waits poll the countdown under one shared
 * deadline. Nothing is remembered here between calls: the picked chip, the layout and the stake
 * live in the table, so a step builds on what the earlier ones left there.
 */
#include "runner/scenarios/roulette_steps.h"

#include "engine/core/settings.h"
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "runner/table_steps.h"
#include "tables/common/table_names.h"
#include "tables/common/table_texts.h"
#include "tables/roulette_card/roulette/roulette_names.h"
#include "tables/roulette_card/roulette/roulette_panel_focus_controller.h"

namespace baize::runner {
namespace {

// More than a round.
constexpr double kCountdownDeadline = 70;

std::string ChipName(int value) { return fmt::format("{}{}", kChipNamePrefix, value); }

// The two snapshots are some three seconds apart.
void JudgeEntry(std::string_view label, const RouletteSnapshot& first, const RouletteSnapshot& second) {
  Log("{}: {}; then {}", label, first.Summary, second.Summary);
  Check(first.HistoryCount > 0, fmt::format("{}: the latest results show at once", label), first.History);
  if (first.History != second.History) Log("{}: a result came meanwhile", label);
  // The balance may differ between the snapshots only if the win text differs too.
  Check(first.Balance == second.Balance || first.Win != second.Win, fmt::format("{}: the balance stands still", label),
        fmt::format("{} then {}", first.Balance, second.Balance));

  const int before = ParseCountdown(first.Countdown);
  const int after = ParseCountdown(second.Countdown);
  // A negative countdown fails. A higher second value is a new round, and otherwise 2 to 4 s must
  // have gone by: 20 then 17 passes, 3 then 40 passes, 20 then 19 fails.
  const bool keeps_pace = before >= 0 && after >= 0 && (after > before || (before - after >= 2 && before - after <= 4));
  Check(keeps_pace, fmt::format("{}: the countdown keeps pace", label),
        fmt::format("{} then {}", first.Countdown, second.Countdown));
}

}  // namespace

void EnableRouletteMotion() { Settings::SetInt(kRouletteMotionSetting, 1); }

Routine EnterRouletteRoutine(std::string label) {
  co_await ArriveAtTableRoutine(RouletteCase(), 20);
  const RouletteSnapshot first = GetRouletteHistorySnapshot();
  Capture("roulette " + label);
  // Watching the wheel takes time, and with 3 s or less it could start to spin meanwhile and fail
  // the check that it rests.
  if (ParseCountdown(first.Countdown) > 3) {
    co_await CheckChangesRoutine(label + ": the wheel", &GetWheelRotationSum, Expect::Steady);
    // Without a skeleton the probe gives a fixed marker, which would pass as a resting wheel.
    Check(GetWheelRotationSum() != kNoSkeletonMarker, label + ": there is a wheel to watch");
  } else {
    Log("{}: with {} s left the wheel is about to spin", label, first.Countdown);
  }
  co_await Seconds(1.8);
  JudgeEntry(label, first, GetRouletteHistorySnapshot());
}

Routine OpenRouletteRoutine(double collect_pause) {
  co_await OpenTableRoutine(RouletteCase(), 20);
  co_await CollectLeftoversRoutine(collect_pause);
}

Routine WaitNumberTextAtLeastRoutine(int seconds_left) {
  const auto invited = [seconds_left] {
    // Both are needed: the seconds alone do not tell whether the table is taking stakes.
    return GetViewTimerSeconds() >= seconds_left && PhaseStartsWith(kOpenBettingPrefix);
  };
  const bool came = co_await PollRoutine(invited, kCountdownDeadline, 0.5);
  // The failure is logged, but the routine ends normally, so the caller goes on with its next
  // step.
  if (!came) LogFail("No round invited stakes with enough time left: {}", GetViewStatusLine());
}

Routine WaitNumberTextEqualsRoutine(int seconds_left) {
  return WaitTimerEqualsRoutine(seconds_left, kCountdownDeadline);
}

void ClickRouletteSpot(std::string_view key) { ClickByName(fmt::format("{}{}", kSpotNamePrefix, key)); }

Routine PressSpotRoutine(std::string_view key, double pause) {
  ClickRouletteSpot(key);
  co_await Seconds(pause);
}

Routine PickChipRoutine(int value) {
  const std::string name = ChipName(value);
  ClickObject(FindActiveButton(name), name);
  co_await Seconds(0.3);
}

Routine PressCollapseButtonRoutine(double pause) {
  ClickByName(kCollapseButtonName);
  co_await Seconds(pause);
}

Routine StakeTenRoutine(std::string_view key, double pause) {
  co_await PressCollapseButtonRoutine();
  co_await PickChipRoutine(10);
  co_await PressSpotRoutine(key, pause);
}

Routine CheckLockedRoutine(std::string label, std::string stake) {
  co_await PressCollapseButtonRoutine(0.6);
  // The collapse button goes away when the layout collapses, so finding it still there shows that
  // the press did nothing.
  CheckTable(Find(kCollapseButtonName) != nullptr, label + ": the layout stays as it is");
  // The chip of 10 stands for the whole row.
  CheckTable(!IsInteractable(FindOn<Button>(ChipName(10))), label + ": the chips are locked");
  CheckEqual(label + ": the stake", GetViewStakeText(), stake);
}

Routine CheckWinnerBlinksRoutine(std::string label) {
  co_await CheckChangesRoutine(label + ": the winning number's light", &GetResultLightAlpha, Expect::Changing);
  // Blinking alone is not enough: the light and the collect marker must also keep the same step.
  co_await CheckStaysRoutine(label + ": its step with the collect marker", &GetWinnerStep, kInStepMarker);
}

}  // namespace baize::runner
