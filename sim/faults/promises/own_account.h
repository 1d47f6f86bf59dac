// The second half of the third promise: nothing of one account shows under the other.
// Whatever shows must be the player's own. A table's stakes and winnings are held to that by the second promise.
#pragma once

#include "sim/faults/books.h"
#include "sim/faults/screen.h"

namespace baize::faults {

class OwnAccount {
 public:
  OwnAccount(const Screen& screen, const Books& books) : screen_(screen), books_(books) {}

  // After every frame.
  void Check();

 private:
  void CheckBalance(house::Cents shown);
  bool IsCountingIn(house::Cents shown) const;
  void CheckLobby() const;
  void CheckCache() const;

  const Screen& screen_;
  const Books& books_;
  house::Cents last_true_balance_ = 0;
};

}  // namespace baize::faults
