// A random player at the whole client, through storms of faults and the calm spells between them, with the client held
// to its promises all the while. The seed decides everything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/faults/fault_injector.h"
#include "sim/faults/promises/no_crash.h"
#include "sim/faults/promises/own_account.h"
#include "sim/faults/promises/recovery.h"
#include "sim/faults/promises/single_posts.h"
#include "sim/faults/promises/true_amounts.h"
#include "sim/faults/random_player.h"

namespace baize::faults {

class FaultRun : public Simulator {
 public:
  explicit FaultRun(std::uint64_t seed);
  ~FaultRun() { Quit(); }

  // Plays until the player has sat through the end of that many rounds at each table, or a promise breaks.
  std::optional<BrokenPromise> Play(int rounds);

  // What was injected and what was played, one count to a line.
  std::string Report() const;

 private:
  void TapNetwork();
  void PlayStorm(int rounds);
  void PlayCalmSpell();
  void OnFrameRun();
  void CountRound();
  std::vector<std::string> GamesShortOf(int rounds) const;

  CrashWitness witness_;
  Chance chance_;
  Screen screen_;
  Books books_{*this};
  Hands hands_{*this};
  FaultInjector injector_{*this, chance_.Fork()};
  RandomPlayer player_{*this, hands_, screen_, books_, chance_.Fork()};

  TrueAmounts true_amounts_{screen_, books_};
  SinglePosts single_posts_{Device.Clock, hands_, screen_, books_};
  OwnAccount own_account_{screen_, books_};
  Recovery recovery_{*this, hands_, screen_, books_};

  Tally rounds_by_game_;
  int recoveries_ = 0;
  // Where the player was in the last frame.
  int visit_ = 0;
  std::int64_t round_ = 0;
};

}  // namespace baize::faults
