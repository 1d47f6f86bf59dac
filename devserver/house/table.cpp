/*
 * Runs one game's rounds on a clock that moves only through AdvanceTo. A round's number is the
 * time divided by the game's period, so no round is stored until it ends and enters the history.
 * Place checks a submission, withdraws the stake and files the bet under the player's phone;
 * EndRound later settles it, and Collect pays it out. Since a player has at most one bet in a
 * round and time never runs backwards, each player's bets are sorted by round, and several methods
 * rely on that.
 */
#include "devserver/house/table.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "devserver/house/refusal.h"

namespace baize::house {
namespace {

constexpr std::int64_t kClosedForMs = 10'000;
// Tables send their pending stakes at the close time, so those arrive after it.
constexpr std::int64_t kGraceMs = 3000;
constexpr int kHistoryLength = 20;
constexpr int kIdLength = 12;

}  // namespace

Table::Table(Game game, Outcomes outcomes, Dice dice, std::int64_t now_ms)
    : game_(std::move(game)), dice_(dice), id_(dice_.Hex(kIdLength)), now_ms_(now_ms) {
  if (outcomes == Outcomes::Fixed) forced_outcome_ = game_.FixedOutcome;
  // Fills the history with the 20 rounds before the running one, oldest first because EndRound
  // puts each in front. The forced outcome must be set before this, so that it applies to them
  // too.
  for (int age = kHistoryLength; age > 0; --age) EndRound(CurrentRound().Number - age);
}

void Table::AdvanceTo(std::int64_t now_ms) {
  const std::int64_t was_running = CurrentRound().Number;
  now_ms_ = std::max(now_ms_, now_ms);
  // Ends every round that was passed, in order. With a period of 60,000, going from 59,000 to
  // 185,000 ends rounds 0, 1 and 2.
  for (std::int64_t number = was_running; number < CurrentRound().Number; ++number) EndRound(number);
}

void Table::Place(Account& player, const std::string& request_id, std::vector<Entry> entries) {
  // Must come first: a retry of an accepted bet would otherwise be refused as already placed.
  if (IsRepeat(player, request_id, entries)) return;
  CheckMayBet(player);
  const Cents sum = CheckedSum(entries);
  player.Withdraw(sum);
  // A player's list is created together with its first bet, so no list in the map is ever empty.
  // EndRound counts on that.
  bets_by_phone_[player.Phone].push_back({CurrentRound().Number, request_id, std::move(entries), sum});
}

void Table::Collect(Account& player) {
  if (!UncollectedWin(player.Phone)) return;
  Bet& bet = bets_by_phone_[player.Phone].back();
  // Marks the win as taken, so a second call pays nothing.
  bet.Collected = true;
  player.Balance += bet.Won;
}

Round Table::CurrentRound() const {
  // With a period of 60,000 and a time of 125,000, this is round 2: it starts at 120,000, closes
  // at 170,000 and ends at 180,000.
  const std::int64_t number = now_ms_ / game_.PeriodMs;
  const std::int64_t end_ms = (number + 1) * game_.PeriodMs;
  return {number, end_ms - game_.PeriodMs, end_ms - kClosedForMs, end_ms};
}

std::span<const Bet> Table::BetsOf(std::string_view phone) const {
  const auto found = bets_by_phone_.find(phone);
  if (found == bets_by_phone_.end()) return {};
  return found->second;
}

const Bet* Table::BetIn(std::int64_t round_number, std::string_view phone) const {
  const std::span<const Bet> bets = BetsOf(phone);
  // The binary search needs the bets in ascending order of round.
  const auto found = std::ranges::lower_bound(bets, round_number, {}, &Bet::RoundNumber);
  return found != bets.end() && found->RoundNumber == round_number ? &*found : nullptr;
}

// Nobody may bet while winnings wait, so only the latest bet can hold any.
const Bet* Table::UncollectedWin(std::string_view phone) const {
  const std::span<const Bet> bets = BetsOf(phone);
  return !bets.empty() && bets.back().Won > 0 && !bets.back().Collected ? &bets.back() : nullptr;
}

Cents Table::WinningsOf(std::string_view phone) const {
  const Bet* bet = UncollectedWin(phone);
  return bet ? bet->Won : 0;
}

void Table::EndRound(std::int64_t number) {
  const Outcome outcome = forced_outcome_ ? *forced_outcome_ : game_.Draw(dice_);
  history_.push_front({number, outcome});
  if (std::ssize(history_) > kHistoryLength) history_.pop_back();

  for (auto& [phone, bets] : bets_by_phone_) {
    // Rounds end in order and bets go on the running one, so a bet on this round can only be the
    // last.
    Bet& bet = bets.back();
    if (bet.RoundNumber != number) continue;
    bet.Result = outcome;
    for (const Entry& entry : bet.Entries) bet.Won += ReturnOf(game_, entry, outcome);
  }
}

bool Table::IsRepeat(const Account& player, const std::string& request_id, const std::vector<Entry>& entries) const {
  const std::span<const Bet> bets = BetsOf(player.Phone);
  // Looks through the bets of earlier rounds as well, so an id stays used for good.
  const auto earlier = std::ranges::find(bets, request_id, &Bet::RequestId);
  if (earlier == bets.end()) return false;
  if (earlier->Entries != entries) throw Refusal(kInvalidRequest, "That request was already used for another bet.");
  return true;
}

void Table::CheckMayBet(const Account& player) const {
  const Round round = CurrentRound();
  if (UncollectedWin(player.Phone)) throw Refusal(kWinningsPending, "Collect your winnings before you bet again.");
  if (BetIn(round.Number, player.Phone)) throw Refusal(kAlreadyPlaced, "You have already bet on this round.");
  // A round that closes at 170,000 still takes bets at exactly 173,000.
  if (now_ms_ > round.CloseMs + kGraceMs) throw Refusal(kBettingClosed, "Betting has closed for this round.");
}

Cents Table::CheckedSum(const std::vector<Entry>& entries) const {
  if (entries.empty()) throw Refusal(kInvalidBet, "Place a stake first.");

  // A spot may come up in several entries, with its keys in any order.
  std::map<std::set<std::string>, Cents> by_spot;
  Cents sum = 0;
  for (const Entry& entry : entries) {
    const std::optional<Spot> spot = game_.FindSpot(entry.SpotKeys);
    if (!spot) throw Refusal(kInvalidBet, "This table does not offer that bet.");
    // Adds up the stakes on a spot before testing the limit, so splitting them does not help: two
    // entries of 3000 on one roulette number make 6000, above 5000.
    const Cents on_spot = by_spot[std::set(entry.SpotKeys.begin(), entry.SpotKeys.end())] += entry.Amount;
    if (spot->Limit && on_spot > *spot->Limit) {
      throw Refusal(kInvalidBet, fmt::format("The limit for that bet is {}.", ToAmount(*spot->Limit)));
    }
    sum += entry.Amount;
  }
  // The minimum applies to the whole submission, not to each entry.
  if (sum < game_.Minimum) throw Refusal(kInvalidBet, fmt::format("The minimum bet is {}.", ToAmount(game_.Minimum)));
  return sum;
}

Cents ReturnOf(const Game& game, const Entry& entry, const Outcome& outcome) {
  const Spot spot = game.FindSpot(entry.SpotKeys).value();
  // The stake was withdrawn on placing, so the return includes it: 100 cents at 360 tenths give
  // 3600. Multiplying before dividing keeps the fraction until the end.
  return spot.WinsOn(outcome) ? entry.Amount * spot.ReturnTenths / 10 : 0;
}

}  // namespace baize::house
