/*
 * Builds the four tables and the bank from one seed, and brings the tables up to the clock
 * whenever they are asked for. Lookups by key or id go through Tables(), so a caller never gets a
 * table that lags behind.
 */
#include "devserver/house/house.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace baize::house {

// The dice must be declared before the bank, which takes a fork of them.
House::House(UnixClock now_ms, HouseOptions options)
    : now_ms_(std::move(now_ms)), dice_(options.Seed), bank_(std::move(options.Accounts), dice_.Fork()) {
  for (const Game& game : {RouletteGame(), DigitGame(), NumberGame(), CardGame()}) {
    tables_.emplace_back(game, options.Draws, dice_.Fork(), NowMs());
  }
}

std::string House::NewId() {
  constexpr int kIdLength = 20;
  return dice_.Hex(kIdLength);
}

std::vector<Table>& House::Tables() {
  const std::int64_t now_ms = NowMs();
  for (Table& table : tables_) table.AdvanceTo(now_ms);
  return tables_;
}

Table& House::TableOf(std::string_view key) {
  for (Table& table : Tables()) {
    if (table.Rules().Key == key) return table;
  }
  throw std::out_of_range("No game has the key " + std::string(key));
}

Table* House::FindTableById(std::string_view id) {
  const auto found = std::ranges::find(Tables(), id, &Table::Id);
  // Tables() returns the member itself, so its iterators compare with tables_.end().
  return found == tables_.end() ? nullptr : &*found;
}

}  // namespace baize::house
