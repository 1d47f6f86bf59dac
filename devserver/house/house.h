// The stand-in server's whole state: a bank and four tables, on a clock that it is given.
// It has a namespace of its own, because the client has its own words for the same things.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/house/bank.h"
#include "devserver/house/table.h"

namespace baize::house {

struct HouseOptions {
  Outcomes Draws = Outcomes::Fixed;
  // Decides the random outcomes, the tokens and every id.
  std::uint64_t Seed = 1;
  std::vector<Account> Accounts = DefaultAccounts();
};

class House {
 public:
  using UnixClock = std::function<std::int64_t()>;

  explicit House(UnixClock now_ms, HouseOptions options = {});

  std::int64_t NowMs() const { return now_ms_(); }
  std::string NewId();

  Bank& Accounts() { return bank_; }

  // Rounds end when somebody looks, so ask for a table anew after time has passed.
  std::vector<Table>& Tables();
  // By the game's key; throws when there is none.
  Table& TableOf(std::string_view key);
  // Null when there is none.
  Table* FindTableById(std::string_view id);

 private:
  UnixClock now_ms_;
  Dice dice_;
  Bank bank_;
  std::vector<Table> tables_;
};

}  // namespace baize::house
