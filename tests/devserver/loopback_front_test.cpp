/*
 * Puts the house behind a real loopback port and reaches it through the platform's own HTTP and
 * WebSocket ports. Server and client share the test's thread, so Await has to turn the Qt event
 * loop and poll HTTP until an answer shows up. The house still runs on the test's clock, while the
 * waiting is measured in real time.
 */
#include "devserver/front/loopback_front.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/net/network_ports.h"
#include "platform/qt_application.h"
#include "tests/devserver/house_fixture.h"

namespace baize::house {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class HouseFrontTest : public HouseFixture {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  // Lets both ends work until the source gives something.
  template <typename Source>
  auto Await(Source source) {
    // The 20 seconds are real ones, so a lost message ends in an exception instead of a hang.
    for (const QDeadlineTimer deadline(std::chrono::seconds(20)); !deadline.hasExpired(); QThread::msleep(1)) {
      QCoreApplication::processEvents();
      http_->Poll();
      if (auto given = source()) return *given;
    }
    throw std::runtime_error("Nothing came");
  }

  HttpResponse Fetch(const std::string& method, const std::string& path, std::optional<std::string> body = {}) {
    std::optional<HttpResponse> reply;
    // A request that fails without a response becomes a default HttpResponse, so Await returns at
    // once and the test's comparison fails.
    http_->Send({method, "http://" + host_ + "/api" + path, {{"Authorization", "Bearer " + demo_}}, body, 15},
                [&](std::optional<HttpResponse> response) { reply = response.value_or(HttpResponse{}); });
    return Await([&] { return reply; });
  }

  WebSocketEvent Next(WebSocket& socket) {
    return Await([&] { return socket.NextEvent(); });
  }

  LoopbackFront front_{house_};
  // Port 0 lets the system pick a free port, so host_ can be made up only after front_ listens.
  std::string host_ = fmt::format("127.0.0.1:{}", front_.Listen(0).value());
  std::unique_ptr<HttpPort> http_ = MakeHttpPort();
  std::unique_ptr<WebSocketPort> sockets_ = MakeWebSocketPort();
};

TEST_F(HouseFrontTest, RestAndTheSocketShareOnePort) {
  // The numbers round lasts 90 s and takes bets for 80 s, so 50 s in it is still open.
  now_ms_ += 50'000;
  const auto socket = sockets_->Open("ws://" + host_ + "/socket.io/?EIO=4&transport=websocket");
  ASSERT_EQ(Next(*socket).What, WebSocketEvent::Kind::Opened);
  EXPECT_THAT(Next(*socket).Data, StartsWith("0{"));
  socket->Send("40" + Json{{"token", demo_}}.dump());
  socket->Send("42" + Json::array({"room:join", {{"gameId", house_.TableOf("numbers").Id()}}}).dump());
  EXPECT_THAT(Next(*socket).Data, StartsWith("40{"));

  // The largest submission there is arrives in several pieces.
  std::vector<Json> stakes;
  // One stake of 1 on each number from 000 to 999 costs 1000, leaving 99000, and exactly one of
  // them wins whatever is drawn. That makes the 900 below certain.
  for (int number = 0; number < 1000; ++number) stakes.push_back(Stake({fmt::format("{:03}", number)}, 1));
  EXPECT_EQ(Fetch("POST", GamePath("numbers", "bets"), Submission(stakes).dump()).Body, R"({"balance":99000.0})");
  EXPECT_EQ(Fetch("POST", GamePath("numbers", "bets"), "{").Status, 400);
  EXPECT_THAT(Fetch("GET", "/me").Body, HasSubstr("Demo"));

  // 50 s and 40 s reach the end of the round, and also pass the 25 s after which a ping is due.
  // The ping comes behind the round's events.
  now_ms_ += 40'000;
  EXPECT_THAT(Next(*socket).Data, HasSubstr("round:result"));
  EXPECT_THAT(Next(*socket).Data, HasSubstr(R"("amount":900.0)"));
  EXPECT_THAT(Next(*socket).Data, HasSubstr("round:started"));
  EXPECT_EQ(Next(*socket).Data, "2");
  socket->Send("nonsense");
  EXPECT_EQ(Next(*socket).What, WebSocketEvent::Kind::Closed);
}

}  // namespace
}  // namespace baize::house
