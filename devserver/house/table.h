// One game's rounds, and the bets that were placed on them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/house/account.h"
#include "devserver/house/games/game.h"

namespace baize::house {

enum class Outcomes { Fixed, Random };

struct Round {
  std::int64_t Number = 0;
  std::int64_t StartMs = 0;
  std::int64_t CloseMs = 0;
  std::int64_t EndMs = 0;
};

struct PastRound {
  std::int64_t Number = 0;
  Outcome Result;
};

struct Entry {
  Keys SpotKeys;
  Cents Amount = 0;

  bool operator==(const Entry&) const = default;
};

// One accepted submission.
struct Bet {
  std::int64_t RoundNumber = 0;
  std::string RequestId;
  std::vector<Entry> Entries;
  Cents Staked = 0;
  // Nothing while the round runs.
  std::optional<Outcome> Result;
  Cents Won = 0;
  bool Collected = false;
};

class Table {
 public:
  Table(Game game, Outcomes outcomes, Dice dice, std::int64_t now_ms);

  // Ends the rounds that are over by then. Everything else acts at the time that was last given here.
  void AdvanceTo(std::int64_t now_ms);
  // From the running round on.
  void EndRoundsWith(Outcome outcome) { forced_outcome_ = std::move(outcome); }

  void Place(Account& player, const std::string& request_id, std::vector<Entry> entries);
  void Collect(Account& player);

  const std::string& Id() const { return id_; }
  const Game& Rules() const { return game_; }
  std::int64_t NowMs() const { return now_ms_; }
  Round CurrentRound() const;
  // Newest first.
  const std::deque<PastRound>& History() const { return history_; }

  // Oldest first.
  std::span<const Bet> BetsOf(std::string_view phone) const;
  // These two are null when there is none.
  const Bet* BetIn(std::int64_t round_number, std::string_view phone) const;
  const Bet* UncollectedWin(std::string_view phone) const;
  Cents WinningsOf(std::string_view phone) const;

 private:
  void EndRound(std::int64_t number);
  bool IsRepeat(const Account& player, const std::string& request_id, const std::vector<Entry>& entries) const;
  void CheckMayBet(const Account& player) const;
  Cents CheckedSum(const std::vector<Entry>& entries) const;

  Game game_;
  Dice dice_;
  std::string id_;
  std::optional<Outcome> forced_outcome_;
  std::int64_t now_ms_;
  std::deque<PastRound> history_;
  std::map<std::string, std::vector<Bet>, std::less<>> bets_by_phone_;
};

// What the entry returns on that outcome, rounded down to a cent. Its keys must name a spot of the game.
Cents ReturnOf(const Game& game, const Entry& entry, const Outcome& outcome);

}  // namespace baize::house
