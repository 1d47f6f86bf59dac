// A restless player with two accounts, who does at any moment whatever the screen might allow.
#pragma once

#include <string>
#include <vector>

#include "sim/faults/books.h"
#include "sim/faults/chance.h"
#include "sim/faults/hands.h"
#include "sim/faults/screen.h"
#include "sim/faults/tally.h"

namespace baize::faults {

class RandomPlayer {
 public:
  RandomPlayer(Simulator& sim, Hands& hands, const Screen& screen, const Books& books, Chance chance);

  // Does one thing, and runs the frames that it takes. Only these games are opened.
  void Act(const std::vector<std::string>& games);

  const Tally& Moves() const { return moves_; }

 private:
  struct Move {
    const char* Name;
    int Weight;
    void (RandomPlayer::*Make)();
  };

  void MakeOneOf(std::initializer_list<Move> moves);
  // Sometimes twice, as an impatient hand does.
  void Click(Ref<const Component> control);
  void Pause(double longest_seconds);

  void SignIn();
  void Restart() { sim_.LaunchClient(); }

  void ActInLobby();
  void OpenTable();
  void SendMoney();
  void SettleTransfers();
  void Refresh();
  void SignOut();

  void ActAtTable();
  Ref<BetTarget> SomeTarget();
  void ChooseChip();
  void Stake();
  void Hold();
  void HoldThroughTheClose();
  void StakeOnGroup();
  void Erase();
  void Undo();
  void Clear();
  void Rebet() { Click(screen_.View->RebetButton); }
  void Confirm() { Click(screen_.View->ConfirmButton); }
  void Collect();
  void PressAnything();
  void Watch();
  void Leave() { Click(screen_.View->BackButton); }
  void ChangeAccounts();

  Simulator& sim_;
  Hands& hands_;
  const Screen& screen_;
  const Books& books_;
  Chance chance_;
  Tally moves_;
  std::vector<std::string> games_;
  std::string last_game_;
  Ref<BetTarget> last_target_;
};

}  // namespace baize::faults
