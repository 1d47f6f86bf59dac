#include "sim/faults/promises/true_amounts.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/strings.h"
#include "sim/faults/promises/broken_promise.h"

namespace baize::faults {
namespace {

// By the id of a bet target.
using Stakes = std::map<std::string, house::Cents>;

Stakes StakesOf(const house::Bet& bet) {
  Stakes stakes;
  for (const house::Entry& entry : bet.Entries) {
    stakes[Join(entry.SpotKeys, std::string(1, BetBoard::kKeySeparator))] += entry.Amount;
  }
  return stakes;
}

// Whatever lies on the targets beyond the pending stakes.
Stakes ShownAsConfirmed(const Screen& screen) {
  Stakes stakes;
  for (const Ref<BetTarget>& target : screen.Targets) {
    if (target->Amount == 0) continue;
    const house::Cents confirmed = InCents(target->Amount - screen.Board->Ledger().PendingOf(target->Id));
    if (confirmed != 0) stakes[target->Id] = confirmed;
  }
  return stakes;
}

bool SaysAccepted(const Screen& screen) { return screen.View->MessageText->Content == kStakesAcceptedText; }

}  // namespace

void TrueAmounts::Check() {
  if (!screen_.Table) return;
  if (std::exchange(visit_, screen_.Visit) != screen_.Visit) {
    target_amounts_.assign(screen_.Targets.size(), -1);
    winnings_ = 0;
  }
  if (StakesMayHaveChanged()) CheckStakes();
  CheckWinnings();
}

// The house never takes a bet back, so stakes that were true stay true while nothing changes on the table.
bool TrueAmounts::StakesMayHaveChanged() {
  const auto circumstances =
      std::tuple(screen_.Board->PendingTotal(), screen_.StakeTotal(), screen_.Table->AwaitedRound,
                 screen_.Table->Winnings > 0, SaysAccepted(screen_));
  bool changed = std::exchange(circumstances_, circumstances) != circumstances;
  for (std::size_t i = 0; i < target_amounts_.size(); ++i) {
    const float amount = screen_.Targets[i]->Amount;
    changed |= std::exchange(target_amounts_[i], amount) != amount;
  }
  return changed;
}

void TrueAmounts::CheckStakes() const {
  const RoundController& table = *screen_.Table;
  const Stakes shown = ShownAsConfirmed(screen_);
  house::Cents total = InCents(screen_.Board->PendingTotal());
  for (const auto& [id, amount] : shown) total += amount;
  if (screen_.StakeTotal() != total) Fail(fmt::format("a total stake of {} cents for {}", screen_.StakeTotal(), total));
  if (shown.empty() && !SaysAccepted(screen_)) return;

  // They must be one whole bet: one whose round the table has yet to reveal, or the one whose winnings it holds.
  for (const house::Bet& bet : books_.TableOf(table.GameKey).BetsOf(books_.Player().Phone) | std::views::reverse) {
    const bool is_past = bet.RoundNumber < table.AwaitedRound;
    if ((!is_past || (bet.Won > 0 && table.Winnings > 0)) && StakesOf(bet) == shown) return;
    if (is_past) break;
  }
  Fail(fmt::format("as confirmed a bet that the house did not accept (in cents: {})", shown));
}

void TrueAmounts::CheckWinnings() {
  const house::Cents shown = screen_.Winnings();
  const bool fell = shown < std::exchange(winnings_, shown);
  if (shown == 0 && !fell) return;

  const auto bets = books_.TableOf(screen_.Table->GameKey).BetsOf(books_.Player().Phone) | std::views::reverse;
  if (fell) {
    const auto bet = std::ranges::find(bets, winning_bet_, &house::Bet::RequestId);
    if (bet->Collected) counted_down_to_[winning_bet_] = shown;
  }
  if (shown == 0) return;

  const auto bet = std::ranges::find_if(bets, [&](const house::Bet& each) { return shown <= YetToCountIn(each); });
  if (bet == bets.end()) Fail(fmt::format("winnings of {} that it is not owed", house::ToAmount(shown)));
  if (!fell) winning_bet_ = bet->RequestId;
}

house::Cents TrueAmounts::YetToCountIn(const house::Bet& bet) const {
  // On its way to the table's new balance, the figure may pass through others that the account has had.
  const house::Cents balance = screen_.Balance().value();
  if (balance == InCents(screen_.Table->Balance) && books_.Includes(balance, bet)) return 0;
  const auto counted = counted_down_to_.find(bet.RequestId);
  return counted == counted_down_to_.end() ? bet.Won : counted->second;
}

void TrueAmounts::Fail(const std::string& seen) const {
  throw BrokenPromise(Promise::TrueAmounts, "the {} table shows {} {}", screen_.Table->GameKey, books_.Player().Name,
                      seen);
}

}  // namespace baize::faults
