/*
 * Plays the server's side of a Socket.IO conversation and checks what SocketClient sends and
 * raises. ShakeHands delivers the opening frames and ServerSays any others, while TakeHeard
 * empties the list of what the client sent, so each expectation covers only what came since the
 * last. Raised events are noted in raised_ in their order.
 */
#include "session/socket_client.h"

#include <gmock/gmock.h>

#include "session/game_session.h"
#include "tests/support/scripted_socket_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In this framing 40 connects, 41 disconnects and 42 carries an event with its name and data.
constexpr char kHello[] = R"(40{"token":"secret-token"})";
constexpr char kJoin[] = R"(42["room:join",{"gameId":"g"}])";
constexpr char kPayout[] = R"(42["round:payout",{"gameId":"c","amount":36}])";

class SocketClientTest : public ScriptedSocketFixture {
 protected:
  SocketClientTest() {
    // The token comes before Connect because the hello carries it, and the subscriptions do too,
    // so that the first "up" is noted.
    GameSession::SetToken("secret-token");
    Client().ConnectionChanged.Subscribe(listener_, [this](bool up) { raised_.push_back(up ? "up" : "down"); });
    Watch(Client().RoundStarted, "started ");
    Watch(Client().RoundResultReceived, "result ");
    Watch(Client().PayoutReceived, "payout ");
    Client().Connect();
  }

  static SocketClient& Client() { return SocketClient::GetOrCreate(); }

  template <typename Record>
  void Watch(Event<const Record&>& event, std::string label) {
    // The label is captured by value because the handler outlives this call.
    event.Subscribe(listener_, [this, label](const Record& record) { raised_.push_back(label + record.GameId); });
  }

  Object listener_;
  std::vector<std::string> raised_;
};

TEST_F(SocketClientTest, JoinsTheRememberedRoomAfterEveryConnectionUntilItIsLeft) {
  Client().JoinRoom("g");
  // The constructor has already called Connect, and a second call must not open another socket.
  Client().Connect();
  ShakeHands();
  EXPECT_THAT(TakeHeard(), ElementsAre(kHello, kJoin));
  EXPECT_EQ(Device.WebSockets.Attempts.size(), 1u);

  Device.WebSockets.Kill();
  ShakeHands();
  Client().LeaveRoom();
  EXPECT_THAT(TakeHeard(), ElementsAre(kHello, kJoin, R"(42["room:leave"])"));

  Device.WebSockets.Kill();
  ShakeHands();
  EXPECT_THAT(TakeHeard(), ElementsAre(kHello));
  EXPECT_THAT(raised_, ElementsAre("up", "down", "up", "down", "up"));
  EXPECT_FALSE(Device.Log.Mentions("secret-token"));
}

TEST_F(SocketClientTest, RaisesReadableEventsInOrderAndSkipsTheRest) {
  ShakeHands();
  // Of the seven frames three are raised. The others have an amount of the wrong type, null for
  // data, no data at all or an unknown name, and none of them may hold up what follows.
  ServerSays({R"(42["round:result",{"gameId":"b"}])", R"(42["round:payout",{"amount":"much"}])",
              R"(42["round:payout",null])", R"(42["round:payout"])", R"(42["chat",{"gameId":"x"}])", kPayout,
              R"(42["round:started",{"gameId":"a"}])"});
  EXPECT_THAT(raised_, ElementsAre("up", "result b", "payout c", "started a"));
}

TEST_F(SocketClientTest, AHandlerMayDisconnectAndWhatWasQueuedGoesWithTheSocket) {
  Client().JoinRoom("g");
  // This handler runs after the fixture's own and replaces the connection from within the event.
  Client().ConnectionChanged.Subscribe(listener_, [](bool) {
    Client().Disconnect();
    GameSession::SetToken("next");
    Client().Connect();
  });
  // All three frames arrive together, but the payout belongs to the socket that the handler has
  // just closed, so it is not raised. Neither is a "down" for a disconnection the client asked
  // for.
  ServerSays({kOpenFrame, kConnectedFrame, kPayout});
  EXPECT_THAT(raised_, ElementsAre("up"));
  EXPECT_THAT(TakeHeard(), ElementsAre(kHello, "41"));

  // This removes the fixture's handlers for the event as well; left in place, the new one would
  // disconnect again at the next "up".
  Client().ConnectionChanged.Unsubscribe(listener_);
  ShakeHands();
  // No join follows the hello, so Disconnect has also forgotten the room.
  EXPECT_THAT(TakeHeard(), ElementsAre(R"(40{"token":"next"})"));
}

TEST_F(SocketClientTest, AFailingActionLeavesTheRestForTheNextFrame) {
  RunFrames();
  SocketClient::Post([] { throw std::runtime_error("broken"); });
  SocketClient::Post([this] { raised_.push_back("next"); });
  RunFrames();
  // Taking the exception keeps the fixture from failing the test over it.
  EXPECT_EQ(Device.Log.TakeExceptions().size(), 1u);
  EXPECT_THAT(raised_, IsEmpty());
  RunFrames();
  EXPECT_THAT(raised_, ElementsAre("next"));
}

TEST_F(SocketClientTest, OnlyTheExactSwitchTurnsItOff) {
  for (const auto& [argument, attempts] : {std::pair{"--no-socket", 0u}, {"--no-sockets", 1u}}) {
    Launch({argument});
    // Drops the attempts of earlier connections, so that only those of this launch count.
    Device.WebSockets.Attempts.clear();
    Client().Connect();
    Client().JoinRoom("g");
    EXPECT_EQ(Device.WebSockets.Attempts.size(), attempts) << argument;
  }
}

}  // namespace
}  // namespace baize
