/*
 * Runs the session layer over real HTTP and web sockets against peer.js, a Node process on this
 * machine, while the other ports are virtual. RunUntil drives everything: it handles Qt events,
 * collects the lines that the peer prints, moves the virtual clock and runs a frame, until a
 * condition holds or time is up. A test starts the peer, makes requests or connects, then compares
 * the peer's lines, the log or the events heard. The tests wait for conditions rather than for
 * fixed times, except where they must show that something does not happen.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QThread>

#include "engine/engine.h"
#include "platform/net/network_ports.h"
#include "platform/qt_application.h"
#include "session/api_client.h"
#include "session/game_session.h"
#include "session/socket_client.h"
#include "sim/virtual_device.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only a failing test waits this long.
constexpr int kPatienceMs = 20'000;

// The session layer on the real network ports, and peer.js in a process of its own.
class RealPeer : public testing::Test {
 protected:
  RealPeer() {
    EnsureQtApplication();
    const Ports rest = device_.AsPorts();
    // The engine gets the real network ports by reference; the clock and the log remain virtual,
    // so tests can move time forward and read messages.
    engine_.emplace(Ports{rest.Clock, rest.Device, rest.Display, *http_, rest.Location, rest.Log, rest.Painter,
                          rest.Secrets, rest.Settings, rest.Sound, *web_sockets_},
                    std::vector<std::string>{"baize"});
    GameSession::SetToken("good");
    // Started here because RunUntil measures from the last restart.
    since_last_frame_.start();
  }

  ~RealPeer() override {
    // The engine goes first, while the ports it uses and the peer still exist.
    engine_.reset();
    KillPeer();
    EXPECT_THAT(device_.Log.Exceptions(), IsEmpty());
  }

  // A restarted peer takes the port that it had before.
  void StartPeer(const QString& scheme = "http") {
    peer_.setWorkingDirectory(BAIZE_PEER_FOLDER);
    peer_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The first start passes port 0, and the peer prints the port it got as its first line. That
    // is kept for the next start.
    peer_.start("node", {"peer.js", scheme, port_});
    if (!peer_.waitForReadyRead(kPatienceMs)) throw std::runtime_error("peer.js did not start; ctest sets it up");
    port_ = peer_.readLine().trimmed();
    ApiClient::SetBaseAddressOverride((scheme + "://127.0.0.1:" + port_).toStdString());
  }

  void KillPeer() {
    peer_.kill();
    // The process must be gone before the same QProcess can start again and the port can be
    // reused.
    peer_.waitForFinished();
  }

  // The condition is tested before the first frame and again after each, so one that already holds
  // returns at once. False means that the time ran out.
  bool RunUntil(const std::function<bool()>& condition, int limit_ms = kPatienceMs) {
    for (const QDeadlineTimer deadline(limit_ms); !condition(); QThread::msleep(2)) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents();
      while (peer_.canReadLine()) peer_saw_.push_back(peer_.readLine().trimmed().toStdString());
      // Virtual time follows real time, including what passed between two calls, so timeouts and
      // delays in the engine keep their length.
      device_.Clock.Advance(static_cast<double>(since_last_frame_.restart()) / 1000);
      engine_->RunFrame();
    }
    return true;
  }

  void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
  }

  // Counts whole lines since the beginning of the test, also those from before a restart of the
  // peer.
  bool PeerSees(const std::string& line, int times = 1) {
    return RunUntil([&] { return std::ranges::count(peer_saw_, line) >= times; });
  }

  bool Logs(std::string_view text) {
    return RunUntil([&] { return device_.Log.Mentions(text); });
  }

  // The status of the request's ApiException, or 200 for a success.
  std::int64_t StatusOf(const Task<ProfileResponse>& request) {
    EXPECT_TRUE(RunUntil([&] { return request.IsCompleted(); }));
    // A reply that arrives but cannot be read is a failure of the test, not a status.
    EXPECT_FALSE(request.ErrorAs<RecordError>());
    const auto* failure = request.ErrorAs<ApiException>();
    return failure ? failure->StatusCode : 200;
  }

  // Everything, once the peer has had time to report a request that should not have come.
  const std::vector<std::string>& AllThePeerSaw() {
    RunFor(200);
    return peer_saw_;
  }

  static SocketClient& Client() { return SocketClient::GetOrCreate(); }

  VirtualDevice device_;
  std::unique_ptr<HttpPort> http_ = MakeHttpPort();
  std::unique_ptr<WebSocketPort> web_sockets_ = MakeWebSocketPort();
  std::optional<Engine> engine_;
  // Owns the tests' subscriptions to the client's events.
  Object listener_;

 private:
  QProcess peer_;
  QString port_ = "0";
  std::vector<std::string> peer_saw_;
  QElapsedTimer since_last_frame_;
};

TEST_F(RealPeer, ADroppedPostArrivesOnceAlsoAfterARequestThatLeftItsConnectionOpen) {
  StartPeer();
  const TransferActionRequest body{{"é"}};
  // Status 0 stands for no usable reply. The peer has seen the request by then, so sending it
  // again would carry out the action twice.
  EXPECT_EQ(StatusOf(ApiClient::Post<ProfileResponse>("/drop", body)), 0);
  const auto profile = ApiClient::Get<ProfileResponse>(kProfilePath);
  EXPECT_EQ(StatusOf(profile), 200);
  EXPECT_EQ(profile.Result().value().Balance, 12.5);
  // The GET before it may have left a connection open, and HTTP clients tend to repeat a request
  // that fails on a reused one.
  EXPECT_EQ(StatusOf(ApiClient::Post<ProfileResponse>("/drop")), 0);
  EXPECT_THAT(AllThePeerSaw(), ElementsAre(R"(POST /api/drop Bearer good {"ids":["é"]})", "GET /api/me Bearer good",
                                           "POST /api/drop Bearer good {}"));
}

TEST_F(RealPeer, ARedirectIsNotFollowed) {
  StartPeer();
  // A 307 asks for the same method and body at another place, so following it would send the POST
  // twice.
  EXPECT_EQ(StatusOf(ApiClient::Post<ProfileResponse>("/redirect")), 307);
  EXPECT_THAT(AllThePeerSaw(), ElementsAre("POST /api/redirect Bearer good {}"));
}

TEST_F(RealPeer, AReplyThatIsCutOffOrHugeIsANetworkError) {
  StartPeer();
  for (const char* path : {"/cut", "/huge"}) EXPECT_EQ(StatusOf(ApiClient::Get<ProfileResponse>(path)), 0) << path;
}

TEST_F(RealPeer, ThePortEndsLateAndUnsafeRequestsWithoutAReply) {
  StartPeer();
  const std::string root = ApiClient::ApiRoot();
  // One that times out, one whose header value holds a line break, one without a scheme and one
  // that names a file. They go straight to the port, past ApiClient, and must end with an empty
  // reply instead of hanging.
  const HttpRequest requests[] = {
      {.Method = "GET", .Url = root + "/hang", .TimeoutSeconds = 0.3},
      {.Method = "GET", .Url = root + "/me", .Headers = {{"Accept", "a\r\nX-Admin: 1"}}},
      {.Method = "GET", .Url = root.substr(root.find("127")) + "/me"},
      {.Method = "GET", .Url = "file://" BAIZE_PEER_FOLDER "/package.json"},
  };
  for (const HttpRequest& request : requests) {
    // The callback's copy shares its outcome with this one, which is how the loop sees the reply.
    const Task<HttpResponse> reply;
    http_->Send(request, [reply](std::optional<HttpResponse> response) { reply.Succeed(std::move(response)); });
    EXPECT_TRUE(RunUntil([&] { return reply.IsCompleted(); })) << request.Url;
    EXPECT_FALSE(reply.Result()) << request.Url;
  }
}

TEST_F(RealPeer, TheSocketJoinsHearsARoundAnswersPingsAndLeaves) {
  StartPeer();
  std::vector<std::string> heard;
  Client().RoundResultReceived.Subscribe(listener_, [&](const auto& end) { heard.push_back(end.Outcome->Value); });
  Client().PayoutReceived.Subscribe(listener_,
                                    [&](const auto& win) { heard.push_back(fmt::format("{}", win.Amount)); });
  Client().RoundStarted.Subscribe(listener_, [&](const auto& round) { heard.push_back(round.GameId); });
  Client().Connect();
  // Called before the link is up, so the client has to hold on to the room and join it once
  // connected.
  Client().JoinRoom("tábla");
  // Three answered pings also give the round's events time to arrive.
  EXPECT_TRUE(PeerSees("pong", 3));
  EXPECT_THAT(heard, ElementsAre("17", "360", "tábla"));

  Client().LeaveRoom();
  EXPECT_TRUE(PeerSees("leave with 0 arguments"));
  Client().Disconnect();
  EXPECT_TRUE(PeerSees("client namespace disconnect"));
}

TEST_F(RealPeer, ARefusedTokenIsNotTriedAgain) {
  StartPeer();
  GameSession::SetToken("stale");
  Client().Connect();
  EXPECT_TRUE(Logs("bad token"));
  // Skips any delay before another attempt; the frames that follow would then show a second
  // handshake.
  device_.Clock.Advance(60);
  EXPECT_THAT(AllThePeerSaw(), ElementsAre("handshake stale"));
  EXPECT_FALSE(device_.Log.Mentions("reconnect"));
}

TEST_F(RealPeer, TheRoomIsJoinedAgainAfterTheServerIsKilledAndRestarted) {
  StartPeer();
  std::vector<bool> changes;
  Client().ConnectionChanged.Subscribe(listener_, [&](bool up) { changes.push_back(up); });
  Client().Connect();
  Client().JoinRoom("g");
  EXPECT_TRUE(PeerSees("join g"));

  KillPeer();
  EXPECT_TRUE(Logs("Socket error"));
  StartPeer();
  // The test does not join again: the client remembers the room. The first join still counts,
  // hence 2.
  EXPECT_TRUE(PeerSees("join g", 2));
  // One false, however many attempts fail while the peer is down.
  EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(RealPeer, AHugeMessageEndsTheLink) {
  StartPeer();
  Client().Connect();
  Client().JoinRoom("huge");
  EXPECT_TRUE(Logs("Socket disconnected"));
}

TEST_F(RealPeer, ASelfSignedCertificateIsRefusedByBothPorts) {
  StartPeer("https");
  EXPECT_EQ(StatusOf(ApiClient::Get<ProfileResponse>(kProfilePath)), 0);
  Client().Connect();
  EXPECT_TRUE(Logs("Socket error"));
  // Not even the request line or the token got through.
  EXPECT_THAT(AllThePeerSaw(), IsEmpty());

  // Once the certificate is trusted the same peer is reached, so it was the certificate that stood in the way.
  const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
  // The default configuration holds for the whole process and would otherwise reach later tests.
  const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
  QSslConfiguration trusting = usual;
  trusting.addCaCertificates(BAIZE_PEER_FOLDER "/certificate.pem");
  QSslConfiguration::setDefaultConfiguration(trusting);
  // Ends the attempts made under the old configuration, so that the new connection uses the
  // changed one.
  Client().Disconnect();
  Client().Connect();
  EXPECT_TRUE(PeerSees("handshake good"));
}

TEST_F(RealPeer, EndingWithARequestAndAHandshakeUnderWayTakesNoTime) {
  StartPeer();
  ApiClient::Get<ProfileResponse>("/hang");
  EXPECT_TRUE(PeerSees("GET /api/hang Bearer good"));
  // No frame runs after this, so the connection is still being made when everything is torn down.
  Client().Connect();

  const QDeadlineTimer deadline(1000);
  // The engine refers to both ports and therefore goes before them.
  engine_.reset();
  http_.reset();
  web_sockets_.reset();
  EXPECT_FALSE(deadline.hasExpired());
}

}  // namespace
}  // namespace baize
