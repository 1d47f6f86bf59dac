/*
 * Runs the Socket.IO client inside the engine's loop against a scripted server. A component polls
 * the client in its updates and records the kinds of its notices, and the tests compare these with
 * what the server said and how much time went by. Together they cover the handshake, silence,
 * reconnecting and the cases where the client must stay away.
 */
#include "engine/net/socket_io_client.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "tests/support/scripted_socket_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;
using Kind = SocketIoNotice::Kind;

struct Poller : Component, Updatable {
  void Update() override {
    for (const SocketIoNotice& notice : Client.Poll()) Noticed.push_back(notice.What);
  }

  // The upper-case scheme must still lead to wss, and the quote and line break in the token must
  // arrive escaped.
  SocketIoClient Client{"HTTPS://casino.example", {.Auth = {{"token", "a\"\n"}}}};
  std::vector<Kind> Noticed;
};

class SocketIoClientTest : public ScriptedSocketFixture {
 protected:
  double SecondsUntilNoticed(Kind kind) {
    const double start = Time::RealNow();
    // Older notices are cleared first, so just one that arrives during this call ends the wait.
    poller_->Noticed.clear();
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(poller_->Noticed, kind) > 0; }, 100));
    return Time::RealNow() - start;
  }

  Ref<Poller> poller_ = Node::Create("Poller").Add<Poller>();
};

TEST_F(SocketIoClientTest, ShakesHandsInOrderAndAnswersPings) {
  // Both sides speak too early here. The event and the connect frame before the handshake are
  // ignored, and the emitted message is dropped, not queued.
  ServerSays({kConnectedFrame, R"(42["early"])"});
  poller_->Client.Emit("too-soon");
  ShakeHands();
  ServerSays({kOpenFrame, "2"});
  EXPECT_THAT(Device.WebSockets.Attempts, ElementsAre("wss://casino.example/socket.io/?EIO=4&transport=websocket"));
  EXPECT_THAT(TakeHeard(), ElementsAre(R"(40{"token":"a\"\u000a"})", "3"));
  EXPECT_THAT(poller_->Noticed, ElementsAre(Kind::Connected));
}

TEST_F(SocketIoClientTest, GivesUpOnAHandshakeAfterTwentySecondsEvenWhilePinged) {
  RunSeconds(10);
  ServerSays({kOpenFrame, "2"});
  // 10 s have already passed, so 10 more make up the 20. The ping in between must not extend them.
  EXPECT_NEAR(SecondsUntilNoticed(Kind::Error), 10, 0.1);
  EXPECT_LT(SecondsUntilNoticed(Kind::ReconnectAttempt), 1.6);
}

TEST_F(SocketIoClientTest, NoticesADeadLinkButNotItsOwnStall) {
  ShakeHands();
  Device.WebSockets.SendToClient("2");
  // The client could not read during the stall, so those 60 s do not count as silence; the full 45
  // s still have to pass afterwards.
  Stall(60);
  EXPECT_NEAR(SecondsUntilNoticed(Kind::Disconnected), 45, 0.1);
}

TEST_F(SocketIoClientTest, WaitsLongerAfterEachFailureAndStartsOverAfterASuccess) {
  // With no server the attempts fail, which makes the waits grow.
  const auto server = std::exchange(Device.WebSockets.Server, nullptr);
  std::vector<double> waits;
  for (const double nominal : {1, 2, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5}) {
    waits.push_back(SecondsUntilNoticed(Kind::ReconnectAttempt));
    EXPECT_GE(waits.back(), nominal * 0.5);
    // A wait varies by half its nominal length but stays within 5 s: nominal 4 gives 2 to 5, not
    // 6. The 0.1 allows for frame time.
    EXPECT_LE(waits.back(), std::min(nominal * 1.5, 5.0) + 0.1);
  }
  // The nine waits from the fourth on are nominally 5, so without variation they would all last 5
  // s.
  EXPECT_LT(*std::min_element(waits.begin() + 3, waits.end()), 4.9) << "no jitter";

  Device.WebSockets.Server = server;
  ShakeHands();
  ServerSays({"1"});
  // Back at the first step, the wait is at most 1.5 s plus the allowance.
  EXPECT_LT(SecondsUntilNoticed(Kind::ReconnectAttempt), 1.6);
}

TEST_F(SocketIoClientTest, StaysAwayOnceRefused) {
  ServerSays({kOpenFrame, R"(44{"message":"no"})"});
  RunSeconds(60);
  EXPECT_THAT(poller_->Noticed, ElementsAre(Kind::Error));
  EXPECT_EQ(Device.WebSockets.OpenConnections(), 0);
}

TEST_F(SocketIoClientTest, StaysAwayOnceDismissed) {
  ShakeHands();
  // The server's disconnect is final, and the closing that follows brings neither a second notice
  // nor a new attempt.
  ServerSays({"41", "1"});
  RunSeconds(60);
  EXPECT_THAT(poller_->Noticed, ElementsAre(Kind::Connected, Kind::Disconnected));
}

}  // namespace
}  // namespace baize
