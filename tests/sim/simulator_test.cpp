/*
 * Runs the client's requests and socket against the simulated server and compares what the client
 * was told with what the server's accounts say. Listen notes the events in heard_ in the order of
 * their arrival, and the Intercept hooks delay, drop, double or replace messages on their way.
 * Each test begins signed in as the demo player, who has 100000.
 */
#include <gmock/gmock.h>

#include "session/api_client.h"
#include "session/game_session.h"
#include "session/socket_client.h"
#include "tests/support/simulator_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;

class SimulatorTest : public SimulatorFixture {
 protected:
  SimulatorTest() { SignIn(); }

  static std::string Digits() { return GameSession::FindConfig("digits").value().Id; }

  static Task<TransferResponse> SendTen() {
    return ApiClient::Post<TransferResponse>(kTransfersPath, TransferRequest{"+0087654321", 10, "2468"});
  }

  // Joins the digit table's room, and from then on notes what the client hears.
  void Listen() {
    // Subscribing before Connect lets the first "up" be noted. The second at the end gives the
    // connection and the join time to go through.
    SocketClient& socket = SocketClient::GetOrCreate();
    socket.RoundResultReceived.Subscribe(socket, [this](const RoundResult& result) { Hear(result.Outcome->Value); });
    socket.PayoutReceived.Subscribe(socket,
                                    [this](const Payout& payout) { Hear(testing::PrintToString(payout.Amount)); });
    socket.RoundStarted.Subscribe(socket, [this](const RoundInfo& round) { Hear(round.Status); });
    socket.ConnectionChanged.Subscribe(socket, [this](bool connected) { Hear(connected ? "up" : "down"); });
    socket.Connect();
    socket.JoinRoom(Digits());
    RunSeconds(1);
  }

  void Hear(std::string what) { heard_.push_back(std::move(what)); }

  std::vector<std::string> heard_;
};

TEST_F(SimulatorTest, TheClientPlaysARoundAgainstTheHouseWhateverItsOwnClockSays) {
  // The device's clock is five hours off, which must affect neither the stake nor the collecting.
  Device.Clock.DeviceErrorMs = -5 * 3'600'000.0;
  Listen();
  const PlaceBetsRequest bet{{{{"7"}, 10}}, NewRequestId()};
  EXPECT_EQ(ResultOf(ApiClient::Post<PlaceBetsResponse>(BetsPath(Digits()), bet)).Balance, 99990);

  RunToSecondOfRound("digits", 1);
  // The result comes first, then the payout of nine times the stake of 10, then the next round.
  EXPECT_THAT(heard_, ElementsAre("up", "7", "90", "betting"));
  EXPECT_EQ(ServerWinnings(kDemoPhone, "digits"), 90);
  // The win waits at the server until it is collected: 99990 + 90 = 100080.
  EXPECT_EQ(ResultOf(ApiClient::Post<CollectResponse>(CollectPath(Digits()))).Balance, 100080);
}

TEST_F(SimulatorTest, AnInterceptedRequestMeetsItsFate) {
  struct Case {
    const char* Name;
    std::function<void(HttpExchange&)> Fault;
    double Paid;
    std::int64_t Status;
    double Seconds;
  };
  // Paid is what leaves the sender's account, Status is 0 when no reply was received, and Seconds
  // is how long the client waited. In "too slow" the client gives up after 15 s although the
  // server has moved the money, and in "doubled" both copies are carried out, so 20 is paid.
  const Case cases[] = {
      {"slow", [](HttpExchange& exchange) { exchange.RequestSeconds = 3; }, 10, 200, 3},
      {"too slow", [](HttpExchange& exchange) { exchange.ReplySeconds = 16; }, 10, 0, 15},
      {"dropped", [](HttpExchange& exchange) { exchange.Copies = 0; }, 0, 0, 0},
      {"doubled", [](HttpExchange& exchange) { exchange.Copies = 2; }, 20, 200, 0},
      {"reply lost", [](HttpExchange& exchange) { exchange.LoseReply(); }, 10, 0, 0},
      {"replaced",
       [](HttpExchange& exchange) {
         exchange.AnswerWith({500, "Oops"});
       },
       0, 500, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    Device.Http.Intercept = test.Fault;
    const double balance = ServerBalance(kDemoPhone);
    const double start = Device.Clock.SteadySeconds();

    // Finish accepts a failed task, where ResultOf would throw.
    const auto task = Finish(SendTen());
    EXPECT_NEAR(Device.Clock.SteadySeconds() - start, test.Seconds, 0.1);
    EXPECT_EQ(task.Error() ? task.ErrorAs<ApiException>()->StatusCode : 200, test.Status);
    // Lets whatever is still travelling arrive before the balance is read.
    RunSeconds(20);
    EXPECT_EQ(balance - ServerBalance(kDemoPhone), test.Paid);
  }
}

TEST_F(SimulatorTest, InterceptedEventsAreDroppedDoubledAndOvertaken) {
  Listen();
  Device.WebSockets.Intercept = [](SocketFrame& frame) {
    // Two seconds are enough for the result to be overtaken by both copies of the next round's
    // start.
    if (Contains(frame.Text, "round:result")) frame.Seconds = 2;
    if (Contains(frame.Text, "round:payout")) frame.Copies = 0;
    if (Contains(frame.Text, "round:started")) frame.Copies = 2;
  };
  // The stake is placed directly at the table, so that there is a payout to drop.
  House.TableOf("digits").Place(House.Accounts().AccountOf(kDemoPhone), "id", {{{"7"}, house::Whole(5)}});
  RunSeconds(65);
  EXPECT_THAT(heard_, ElementsAre("up", "betting", "betting", "7"));
}

TEST_F(SimulatorTest, AKilledSocketComesBackToItsRoom) {
  Listen();
  Device.WebSockets.Kill();
  RunSeconds(65);
  // The test does not join again, so the result after the second "up" shows that the client did.
  EXPECT_THAT(heard_, ElementsAre("up", "down", "up", "7", "betting"));
  EXPECT_EQ(Device.WebSockets.OpenConnections(), 1);
}

TEST_F(SimulatorTest, ARestartKeepsTheDeviceAndLetsRequestsTravelOnUnheard) {
  Listen();
  const auto task = SendTen();
  Launch();
  RunSeconds(20);
  EXPECT_TRUE(GameSession::IsLoggedIn());
  // The reply belongs to the run that ended, so the task stays open although the server has paid
  // out the 10.
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(ServerBalance(kDemoPhone), 99990);
  // Nothing has called Connect since the launch.
  EXPECT_EQ(Device.WebSockets.OpenConnections(), 0);
}

}  // namespace
}  // namespace baize
