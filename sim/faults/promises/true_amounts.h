// The second promise: a table never shows as confirmed a stake that the house did not accept, nor more winnings than
// the house has awarded and the table has yet to count in.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "sim/faults/books.h"
#include "sim/faults/screen.h"

namespace baize::faults {

class TrueAmounts {
 public:
  TrueAmounts(const Screen& screen, const Books& books) : screen_(screen), books_(books) {}

  // After every frame.
  void Check();

 private:
  bool StakesMayHaveChanged();
  void CheckStakes() const;
  void CheckWinnings();
  // The most that the table may still show of the bet's win.
  house::Cents YetToCountIn(const house::Bet& bet) const;
  [[noreturn]] void Fail(const std::string& seen) const;

  const Screen& screen_;
  const Books& books_;

  // What the last frame showed.
  int visit_ = 0;
  std::vector<float> target_amounts_;
  std::tuple<float, house::Cents, std::int64_t, bool, bool> circumstances_;
  house::Cents winnings_ = 0;
  // The request id of the bet that those winnings came from.
  std::string winning_bet_;

  // By request id, how far the win of a collected bet has been seen to run down.
  std::map<std::string, house::Cents> counted_down_to_;
};

}  // namespace baize::faults
