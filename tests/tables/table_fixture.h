// A fixture for tests that play at a table, through the real input path, against the stand-in server.
#pragma once

#include <string>

#include "engine/scene/search.h"
#include "tables/common/round_controller.h"
#include "tests/support/simulator_fixture.h"

namespace baize {

class TableFixture : public SimulatorFixture {
 protected:
  using SimulatorFixture::Click;
  using SimulatorFixture::SimulatorFixture;

  static RoundController& Table() { return The<RoundController>(); }
  static GameView& View() { return The<GameView>(); }
  static BetBoard& Board() { return The<BetBoard>(); }

  static std::string Message() { return View().MessageText->Content; }
  static std::string ShownBalance() { return The<AmountLabel>().Text->Content; }
  static std::string ShownStakeTotal() { return View().StakeText->Content; }
  static std::string ShownWin() { return View().WinText->Content; }

  void Click(const Component& control) { Click(control.GetNode().WorldCenter()); }
  void ChooseChip(int value) { ClickOn("BottomBar/Chip" + std::to_string(value)); }

  // Clicks, and gives the request the time to be answered.
  void ClickAndWait(const Component& control, double seconds = 0.2) {
    Click(control);
    RunSeconds(seconds);
  }

  [[nodiscard]] bool RunUntilPhase(RoundPhase phase, double seconds = 120) {
    return RunUntil([phase] { return Table().Phase == phase; }, seconds);
  }
  // Runs through the next reveal, up to the betting after it.
  [[nodiscard]] bool RunThroughReveal() {
    return RunUntilPhase(RoundPhase::Revealing) && RunUntilPhase(RoundPhase::Betting, 30);
  }
};

}  // namespace baize
