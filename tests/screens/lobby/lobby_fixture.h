// The demo player in the lobby, with the stand-in server behind it.
#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "screens/lobby/lobby_screen.h"
#include "tests/support/simulator_fixture.h"

namespace baize {

class LobbyFixture : public SimulatorFixture {
 protected:
  LobbyFixture() { EnterAs(kDemoPhone); }

  void EnterAs(std::string_view phone) {
    SignIn(phone);
    OpenScene(kLobbyScene);
  }

  static LobbyScreen& Lobby() { return The<LobbyScreen>(); }
  static std::string Balance() { return Lobby().BalanceText->Content; }
  static std::string Status() { return Lobby().StatusText->Content; }

  // Clicks the active node of that name or path, and waits for whatever that asks of the server.
  void Tap(std::string_view name) { Tap(*Ref(FindNode(name))); }
  void Tap(const Node& node) {
    Click(node.WorldCenter());
    RunSeconds(0.25);
  }

  void AnswerAll(const HttpResponse& reply) {
    Device.Http.Intercept = [reply](HttpExchange& exchange) { exchange.AnswerWith(reply); };
  }
  void CutTheLine() {
    Device.Http.Intercept = [](HttpExchange& exchange) { exchange.Copies = 0; };
  }
};

}  // namespace baize
