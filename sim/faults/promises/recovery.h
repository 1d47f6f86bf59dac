// The fourth promise: once the faults stop, the player can always leave and re-enter, and balance and winnings then
// equal the house's.
#pragma once

#include <string>
#include <string_view>

#include "sim/faults/books.h"
#include "sim/faults/hands.h"
#include "sim/faults/screen.h"

namespace baize::faults {

class Recovery {
 public:
  Recovery(Simulator& sim, Hands& hands, const Screen& screen, const Books& books)
      : sim_(sim), hands_(hands), screen_(screen), books_(books) {}

  // Plays it through from wherever the storm left the player. A player who is at no table tries this game's.
  void Check(std::string game);

 private:
  void ExpectTableToAgree(std::string_view game) const;
  void ExpectTableToGoOn();
  void ReachLobby();
  void Enter(std::string_view game);
  void ExpectEqual(std::string_view what, house::Cents shown, house::Cents booked) const;

  Simulator& sim_;
  Hands& hands_;
  const Screen& screen_;
  const Books& books_;
};

}  // namespace baize::faults
