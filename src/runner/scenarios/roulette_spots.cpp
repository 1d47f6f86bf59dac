// The roulette scenarios that work the bet spots.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/strings.h"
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
#include "tables/roulette_card/roulette/roulette_bet_board.h"
#include "tables/roulette_card/roulette/roulette_panel_focus_controller.h"

namespace baize::runner {
namespace {

// Also the limit of a single spot in these scenarios: one such chip fills it, and the capped hold
// is compared with it.
constexpr int kCapChip = 5000;
constexpr int kLargeChip = 1000;
constexpr int kUnitChip = 1;
constexpr std::string_view kCountedHoldKey = "20";
constexpr std::string_view kCappedHoldKey = "32";
constexpr double kHoldSeconds = 2;
constexpr std::size_t kMostBlockersListed = 10;

// Text that is not a number counts as no stake.
double StakeTotal() { return ParseDouble(GetViewStakeText()).value_or(0); }

Routine PressPastLimitRoutine() {
  co_await PickChipRoutine(kCapChip);
  co_await PressSpotRoutine(kWinningSpotKey);
  // The second chip would make 10000. The spot must keep its 5000, and the message must name the
  // limit.
  co_await PressSpotRoutine(kWinningSpotKey);
  CheckEqual("the stake after two chips of 5000", GetViewStakeText(), "5000");
  CheckStartsWith("the message", GetViewPhaseText(), kLimitPrefix);
  Capture("limit reached");

  // The smallest chip shows that a full spot refuses even 1, not just chips as large as its limit.
  co_await PickChipRoutine(kUnitChip);
  co_await PressSpotRoutine(kWinningSpotKey);
  CheckEqual("the stake after one more chip of 1", GetViewStakeText(), "5000");
}

// Must follow the presses past the limit, whose 5000 is part of the expected total. Six chips of
// 1000 would bring it to 11000, but the split stops at 5000, which gives 10000.
Routine PressSeriesRoutine(std::string split_key) {
  co_await PickChipRoutine(kLargeChip);
  for (int press = 0; press < 6; ++press) co_await PressSpotRoutine(split_key, 0.2);
  CheckEqual("the stake after six chips of 1000 on " + split_key, GetViewStakeText(), "10000");
  Capture("limit on a split");
}

Routine HoldRoutine() {
  const Ref<RouletteBetBoard> board = Required<RouletteBetBoard>();
  co_await PickChipRoutine(kUnitChip);
  // Earlier stakes are still on the table, so the hold is measured as a difference: from 10000 to
  // 10021 is a gain of 21 chips.
  const double before = StakeTotal();
  co_await PressAndHoldRoutine(board->GetSpot(kCountedHoldKey), kHoldSeconds);
  const double gain = StakeTotal() - before;
  Check(gain >= 18 && gain <= 25, "a hold of 2 s stakes 18 to 25 chips", fmt::format("{}", gain));

  const Ref<RouletteBetSpot> capped = board->GetSpot(kCappedHoldKey);
  co_await PickChipRoutine(kLargeChip);
  co_await PressAndHoldRoutine(capped, kHoldSeconds);
  // Reads the total of this spot alone, as the stake text also counts the chips on the others. At
  // the pace checked above, five chips of 1000 fit well within the hold, so the limit ends the
  // growth and not the time.
  const float total = board->GetSpotTotal(*capped);
  Check(std::abs(total - kCapChip) <= 0.01f, "a hold stops at 5000", fmt::format("{}", total));
  Capture("limit under a hold");
}

// Clicks every spot once, and gives the number that took the click.
int SweepSpots(const RoulettePanelFocusController& focus) {
  std::vector<RouletteBetSpot*> spots = FindComponents<RouletteBetSpot>();
  // Sorting by name gives the clicks and the log the same order from run to run.
  std::ranges::sort(spots, {}, [](const RouletteBetSpot* spot) { return spot->GetNode().Name; });
  int reached = 0;
  int under_spots = 0;
  std::size_t blocked = 0;
  for (const RouletteBetSpot* spot : spots) {
    Node& node = spot->GetNode();
    // Null means that the spot took the click; otherwise the result is the node in the way.
    if (const Node* blocker = TryClick(node); !blocker) {
      ++reached;
    } else if (blocker->GetInParents<RouletteBetSpot>()) {
      ++under_spots;
    } else if (++blocked <= kMostBlockersListed) {
      LogFail("{} is blocked by {}", node.Name, GetPath(*blocker));
    }
    // With motion off the layout must stay as it is. The sweep ends at the first collapse, and the
    // spots after it go unclicked.
    if (focus.Collapsed) {
      LogFail("The layout collapsed at {}", node.Name);
      break;
    }
  }
  Log("Of {} spots {} were reached, {} lie under another spot, and {} under something else", spots.size(), reached,
      under_spots, blocked);
  return reached;
}

// The click toggles, so the caller has to name the state opposite to the present one. Both the
// label and the controller must agree with it: the label for on needs the focus enabled, the label
// for off needs it disabled.
Routine SwitchMotionRoutine(Ref<Text> label, std::string_view expected) {
  ClickObject(label->GetNode().GetInParents<Button>(), "motion");
  co_await Seconds(0.3);
  const bool enabled = Required<RoulettePanelFocusController>().FocusEnabled;
  Check(label->Content == expected && enabled == (expected == kMotionOnLabel),
        fmt::format("the switch gives {}", expected), label->Content);
}

void CheckScaleKept(std::string_view subject, const Node& node, Vec2 before) {
  const Vec2 change = node.Scale - before;
  // Compares the squared length of the change, so 1e-6 allows a difference of about 0.001: a
  // change of 0.002 on one axis gives 4e-6 and fails.
  Check(change.X * change.X + change.Y * change.Y <= 1e-6f, fmt::format("{} keeps its size", subject),
        fmt::format("{}", node.Scale.X));
}

// Gives false when no spot was reached.
RoutineOf<bool> SweepRoutine(Ref<RoulettePanelFocusController> focus) {
  // The parent of the collapse button stands for the layout as a whole. Its scale and the wheel's
  // are taken before the first click, for comparison after the last.
  const Ref<Node> area = focus->CollapseButton->GetNode().Parent();
  const Vec2 area_scale = area->Scale;
  const Vec2 wheel_scale = focus->ZoomTarget->Scale;
  Capture("before the sweep");
  co_await PickChipRoutine(10);
  const int reached = SweepSpots(*focus);
  co_await Seconds(0.6);
  Capture("after the sweep");
  // Each spot that took its click holds one chip of 10, so 30 spots reached must show 300. A click
  // that was taken but staked nothing shows up here.
  CheckEqual("the stake", GetViewStakeText(), std::to_string(10 * reached));
  Check(!focus->Collapsed, "the layout is not collapsed");
  CheckScaleKept("the layout", *area, area_scale);
  CheckScaleKept("the wheel", *focus->ZoomTarget, wheel_scale);
  co_return Check(reached > 0, "the sweep reaches spots");
}

// Gives false when no reveal came.
RoutineOf<bool> RevealWithoutZoomRoutine(Ref<Node> wheel) {
  // Taken before the confirmation, while the wheel rests. Growth is judged against it with 1
  // percent to spare: from 1.00 the wheel may reach 1.01.
  const float resting = wheel->Scale.X;
  ClickByName(kConfirmButtonName);
  const bool revealing = co_await WaitPhaseRoutine(kRevealingPrefix, 75);
  if (!revealing) co_return false;
  float largest = 0;
  for (const double end = Time::Now() + 3; Time::Now() < end;) {
    largest = std::max(largest, wheel->Scale.X);
    co_await NextFrame();
  }
  Capture("spin without motion");
  Check(largest <= 1.01f * resting, "the reveal does not zoom", fmt::format("{} then {}", resting, largest));

  // The round is played to its end and its win collected, so that the caller can stake again in
  // the next one.
  co_await UntilPhaseEnds(kRevealingPrefix, 30);
  co_await Seconds(3);
  if (GetButtonState()) co_await CollectRoutine(3);
  co_return true;
}

// Gives the first match in the order of FindComponents, or null when nothing matches.
template <typename T, typename Condition>
T* FindFirst(Condition condition) {
  const std::vector<T*> all = FindComponents<T>();
  const auto found = std::ranges::find_if(all, condition);
  return found == all.end() ? nullptr : *found;
}

}  // namespace

Routine BetSpotLimitRoutine() {
  co_await OpenRouletteRoutine(2);
  // The presses and both holds of 2 s have to fit in before the close.
  co_await WaitNumberTextAtLeastRoutine(25);
  co_await PressCollapseButtonRoutine();
  // The order matters from here on: the series counts on the 5000 that these presses leave on the
  // table.
  co_await PressPastLimitRoutine();
  const auto* split =
      FindFirst<RouletteBetSpot>([](const auto* spot) { return spot->Keys.size() == 2 && IsShown(spot->Button); });
  if (!split) co_return LogFail("The layout has no split");
  co_await PressSeriesRoutine(split->Key());
  co_await HoldRoutine();
  co_await ConfirmRoutine("at the limit", 2);
}

Routine BetSpotReachRoutine() {
  // Motion starts as on, so that the first press of the switch turns it off and the later one
  // turns it on again.
  EnableRouletteMotion();
  co_await OpenRouletteRoutine(3);
  const Ref<RoulettePanelFocusController> focus = Required<RoulettePanelFocusController>();
  const Ref<Text> label =
      FindFirst<Text>([](const Text* text) { return text->Content.starts_with(kMotionLabelPrefix); });
  if (!label) co_return LogFail("The table has no motion switch");

  co_await SwitchMotionRoutine(label, kMotionOffLabel);
  co_await WaitNumberTextAtLeastRoutine(25);
  const bool staked = co_await SweepRoutine(focus);
  if (!staked) co_return;
  const bool revealed = co_await RevealWithoutZoomRoutine(focus->ZoomTarget);
  if (!revealed) co_return;

  co_await SwitchMotionRoutine(label, kMotionOnLabel);
  co_await WaitNumberTextAtLeastRoutine(15);
  co_await PressCollapseButtonRoutine();
  // The counterpart of the sweep: the same layout that had to stay put with motion off must now
  // collapse.
  Check(focus->Collapsed, "with motion on the button collapses the layout");
  co_await PressSpotRoutine(kWinningSpotKey);
  // No chip is picked again: the 10 chosen for the sweep is expected to be still in use, and the
  // sweep's stakes to be gone.
  CheckEqual("the stake on the collapsed layout", GetViewStakeText(), "10");
  Capture("motion on again");
}

}  // namespace baize::runner
