/*
 * Tries to stake more than the balance on each of the four tables and expects a refusal: the
 * message in the phase text, no notice over the table, and an unchanged stake total.
 * StakeTooMuchRoutine holds these checks, and each table brings its own step for placing the
 * stake. The sequence goes through the lobby between tables and ends at the card table.
 */
#include "runner/scenarios/refusals.h"

#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/card_probes.h"
#include "runner/probes/digit_probes.h"
#include "runner/probes/number_probes.h"
#include "runner/probes/view_probes.h"
#include "runner/scenarios/roulette_steps.h"
#include "runner/table_steps.h"
#include "tables/common/table_texts.h"
#include "tables/roulette_card/card/card_identity.h"
#include "tables/roulette_card/roulette/roulette_names.h"

namespace baize::runner {
namespace {

Routine StakeTooMuchRoutine(const GameTestCase& table, Step stake) {
  const std::string label(table.Label);
  co_await ChipRoutine(ShownChips().size() - 1);
  // Read just before the attempt and compared as text, so a stake that was already there does not
  // disturb the check.
  const std::string before = GetViewStakeText();
  co_await OptionalStepRoutine(stake);
  co_await Seconds(0.6);

  Capture(fmt::format("refusal {}", table.SceneName));
  Check(!IsShown(GetMember(&GameView::NoticeObject)), label + ": no notice covers the table");
  CheckEqual(label + ": the message", GetViewPhaseText(), kInsufficientBalanceText);
  CheckEqual(label + ": the stake", GetViewStakeText(), before);
}

}  // namespace

Routine TableInsufficientBalanceRoutine(const GameTestCase& table, Step prepare, Step stake) {
  co_await OpenTableRoutine(table);
  // Waiting winnings end the scenario here, whereas DigitInsufficientBalanceRoutine collects them
  // and goes on.
  if (!CheckTable(!IsViewCollectEnabled(), fmt::format("{}: no winnings wait", table.Label))) co_return;
  const bool open = co_await PollRoutine([] { return IsBetting(15); }, 150, 0.3);
  if (!CheckTable(open, fmt::format("{}: a round takes bets", table.Label))) co_return;
  co_await OptionalStepRoutine(prepare);
  co_await Seconds(0.8);
  co_await StakeTooMuchRoutine(table, stake);
}

Routine DigitInsufficientBalanceRoutine() {
  co_await EnterDigitGameRoutine("refusal");
  co_await CollectLeftoversRoutine();
  co_await WaitDigitBettingRoutine(20);
  co_await StakeTooMuchRoutine(DigitCase(), [] { ClickDigitKey("4"); });
}

Routine RefusalSequenceRoutine() {
  // An empty step, for the tables that need no preparation before the stake.
  const Step nothing;
  co_await DigitInsufficientBalanceRoutine();
  co_await ReturnToLobbyRoutine();

  const auto enlarge = [] { ClickByName(kCollapseButtonName); };
  co_await TableInsufficientBalanceRoutine(RouletteCase(), enlarge, [] { ClickRouletteSpot(kWinningSpotKey); });
  co_await ReturnToLobbyRoutine();

  // On a longer number, the limit would answer before the balance does.
  co_await TableInsufficientBalanceRoutine(NumberCase(), nothing, [] { return SelectNumberRoutine("5"); });
  // Choosing a number may leave its panel enlarged, so it is closed before leaving for the lobby.
  co_await ClosePanelRoutine();
  co_await ReturnToLobbyRoutine();

  co_await TableInsufficientBalanceRoutine(CardCase(), nothing, [] { ClickCardSpot(kLeftKey); });
}

}  // namespace baize::runner
