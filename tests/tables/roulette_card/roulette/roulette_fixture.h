// A fixture for tests at an open roulette table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "look/art/roulette_pockets.h"
#include "session/wire.h"
#include "tables/roulette_card/roulette/roulette_names.h"
#include "tables/roulette_card/roulette/roulette_round_controller.h"
#include "tests/tables/table_fixture.h"

namespace baize {

class RouletteFixture : public TableFixture {
 protected:
  using Keys = std::vector<std::string>;

  explicit RouletteFixture(std::string_view phone = kDemoPhone) {
    SignIn(phone);
    OpenScene(kRouletteScene);
  }

  static RoulettePanelFocusController& Focus() { return The<RoulettePanelFocusController>(); }
  static RouletteBetSpot& Spot(std::string_view key) { return *Ref(The<RouletteBetBoard>().GetSpot(key)); }

  // The numbers whose boxes are lit, in the order of a spot's keys.
  static Keys LitNumbers() {
    std::vector<int> lit;
    for (const int pocket : kWheelOrder) {
      const Ref<Node> light = FindNode(std::string(kLightNamePrefix) + PocketLabel(pocket));
      if (light->Get<Image>()->Tint.A > 0) lit.push_back(pocket);
    }
    return KeysOfPockets(lit);
  }

  // Waits for the layout, which a first stake sets moving.
  void Stake(std::string_view key) { ClickAndWait(Spot(key), 0.6); }
  void Confirm() { ClickAndWait(*View().ConfirmButton, 0.8); }
  void EndRoundsWith(std::string value, std::string colour) {
    House.TableOf(kRouletteGameKey).EndRoundsWith({.Value = std::move(value), .Colour = std::move(colour)});
  }
};

}  // namespace baize
