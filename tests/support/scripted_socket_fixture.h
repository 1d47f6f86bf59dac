// A fixture whose socket server accepts every connection and then says only what the test tells it to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/app_fixture.h"

namespace baize {

class ScriptedSocketFixture : public EngineFixture {
 protected:
  static constexpr char kOpenFrame[] = R"(0{"sid":"e","pingInterval":25000,"pingTimeout":20000})";
  static constexpr char kConnectedFrame[] = R"(40{"sid":"s"})";

  ScriptedSocketFixture() {
    Device.WebSockets.Server = [](const std::string&) { return std::make_unique<SilentPeer>(); };
  }

  // The frames reach the client together.
  void ServerSays(const std::vector<std::string>& frames) {
    ASSERT_TRUE(RunUntil([this] { return Device.WebSockets.OpenConnections() > 0; }, 6));
    for (const std::string& frame : frames) Device.WebSockets.SendToClient(frame);
    RunFrames(2);
  }

  void ShakeHands() { ServerSays({kOpenFrame, kConnectedFrame}); }

  // What the server has heard since the last call.
  std::vector<std::string> TakeHeard() {
    RunFrames();
    return std::exchange(Device.WebSockets.Delivered, {});
  }

 private:
  struct SilentPeer : VirtualWebSockets::Peer {
    void Receive(std::string_view) override {}
    std::vector<std::string> TakeFrames() override { return {}; }
    bool IsOpen() const override { return true; }
  };
};

}  // namespace baize
