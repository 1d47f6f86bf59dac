/*
 * Places a losing stake on the digit, number and card tables, confirms it, and measures how far
 * apart the result and the clearing of the stake total are. MeasureClearingRoutine does the timing
 * for every table; the callers differ in the probe that tells when the result is there. Two tables
 * use the end of the reveal, and the digit table uses a new row in its history.
 */
#include "runner/scenarios/place_confirm.h"

#include <cmath>
#include <optional>

#include "runner/checks/checks.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/card_probes.h"
#include "runner/probes/digit_probes.h"
#include "runner/probes/number_probes.h"
#include "runner/probes/view_probes.h"
#include "runner/scenarios/table_controls.h"
#include "runner/table_steps.h"

namespace baize::runner {
namespace {

constexpr double kLongestGap = 0.5;

// Watches for the result for that many seconds, and then for a while longer. Gives the time from the result to the
// clearing of the stake total, which may come first; or fails a check and gives nothing when either never happened.
RoutineOf<std::optional<double>> MeasureClearingRoutine(std::string label, ProbeOf<bool> has_result, Probe stake,
                                                        double seconds, double seconds_after) {
  // Each time is noted once, at the first moment its condition holds, so the order of the two does
  // not matter. The stake must not be zero at the start, or it would count as cleared at once.
  std::optional<double> result;
  std::optional<double> cleared;
  const auto watch = [&] {
    if (!result && has_result()) result = Time::Now();
    if (!cleared && stake() == kZeroStakeText) cleared = Time::Now();
    // Goes on watching after the result, so that a late clearing gives a measured gap and not a
    // missing one.
    return result && Time::Now() - *result > seconds_after;
  };
  co_await Until(watch, seconds);

  if (!CheckTable(result.has_value(), label + ": the result is shown")) co_return std::nullopt;
  if (!CheckTable(cleared.has_value(), label + ": the lost stake is cleared")) co_return std::nullopt;
  // Positive when the stake went after the result: a result at 12.0 and a clearing at 12.3 give
  // +0.30. A clearing that came first gives a negative gap.
  co_return std::optional(*cleared - *result);
}

void CheckGap(bool in_time, const std::string& label, double gap) {
  Check(in_time, label + ": the stake goes with the result", fmt::format("a gap of {:+.2f} s", gap));
}

Routine SitDownRoutine(const GameTestCase& table) {
  co_await OpenTableRoutine(table);
  co_await CollectLeftoversRoutine();
}

// Checks the stake on both sides of the confirmation, which also meets the need of the timing for
// a total that is not zero.
Routine ConfirmStakeRoutine(std::string label) {
  CheckTable(GetViewStakeText() != kZeroStakeText, label + ": the stake is placed");
  co_await ConfirmRoutine(label, 2);
  CheckTable(GetViewStakeText() != kZeroStakeText, label + ": the confirmed stake stays on the table");
}

Routine LoseOnDigitsRoutine() {
  const std::string label(DigitCase().Label);
  co_await SitDownRoutine(DigitCase());
  co_await WaitDigitBettingRoutine(20);
  co_await ChipRoutine(1);
  ClickDigitKey("3");
  co_await Seconds(0.3);
  co_await ConfirmStakeRoutine(label);
  co_await DigitConfirmTimingRoutine(label, GetFirstDigitHistoryRow, GetDigitStakeText);
  co_await ReturnToLobbyRoutine();
}

Routine LoseOnNumbersRoutine() {
  const std::string label(NumberCase().Label);
  co_await SitDownRoutine(NumberCase());
  co_await WaitCountdownAtLeastRoutine(25);
  co_await ChipRoutine(0);
  co_await SelectNumberRoutine("1");
  co_await Seconds(0.3);
  co_await ClosePanelRoutine();
  co_await ConfirmStakeRoutine(label);
  co_await ConfirmTimingRoutine(label, IsNumberRevealing, GetNumberStakeText);
  co_await ReturnToLobbyRoutine();
}

Routine LoseOnCardsRoutine() {
  const std::string label(CardCase().Label);
  co_await SitDownRoutine(CardCase());
  co_await WaitCardBettingRoutine(30);
  co_await ChipRoutine(0);
  ClickCardSpot("R1");
  co_await Seconds(0.3);
  co_await ConfirmStakeRoutine(label);
  co_await ConfirmTimingRoutine(label, IsDealerDealing, GetCardStakeText);
  co_await ReturnToLobbyRoutine();
}

}  // namespace

Routine PlaceAndConfirmBetRoutine(std::string table_set) {
  if (TakesPart(TableMarker::Digits, table_set)) co_await LoseOnDigitsRoutine();
  if (TakesPart(TableMarker::Numbers, table_set)) co_await LoseOnNumbersRoutine();
  if (TakesPart(TableMarker::Cards, table_set)) co_await LoseOnCardsRoutine();
}

Routine ConfirmTimingRoutine(std::string label, ProbeOf<bool> revealing, Probe stake) {
  // The start has to be seen first. Before it nothing is being revealed, and the end would seem to
  // have come already.
  const bool started = co_await Until(revealing, 90);
  if (!CheckTable(started, label + ": the reveal starts")) co_return;
  const auto ended = [&revealing] { return !revealing(); };
  const std::optional<double> gap = co_await MeasureClearingRoutine(label, ended, stake, 45, 1.8);
  // Just a late clearing fails: a gap of -3 passes, and +0.6 does not.
  if (gap) CheckGap(*gap <= kLongestGap, label, *gap);
}

Routine DigitConfirmTimingRoutine(std::string label, ProbeOf<Ref<Node>> newest_row, Probe stake) {
  // Taken before the watch begins. Rows are compared as nodes and not by their text, so a result
  // equal to the last one still counts as new.
  const Ref<Node> before = newest_row();
  const auto listed = [&] { return newest_row() != before; };
  const std::optional<double> gap = co_await MeasureClearingRoutine(label, listed, stake, 90, 2);
  // Early counts as much as late here, so a gap of -0.7 fails.
  if (gap) CheckGap(std::abs(*gap) <= kLongestGap, label, *gap);
}

}  // namespace baize::runner
