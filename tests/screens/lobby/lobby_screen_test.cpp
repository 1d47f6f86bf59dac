/*
 * Drives the lobby screen against the simulated server: balance and status texts, the ways a
 * session ends, the blinking hint, and the panels that cover the screen. Each test starts signed
 * in as the demo player, and taps wait a quarter of a second for replies. Tests that replace the
 * server's answers must remove the interception before they can sign in again.
 */
#include <gmock/gmock.h>

#include "screens/lobby/lobby_names.h"
#include "session/game_session.h"
#include "tests/screens/lobby/lobby_fixture.h"

namespace baize {
namespace {

using LobbyScreenTest = LobbyFixture;

TEST_F(LobbyScreenTest, ShowsThePlayerAndFollowsTheServersBalance) {
  EXPECT_EQ(Lobby().NameText->Content, "Demo");
  EXPECT_EQ(Balance(), "100,000.00");
  EXPECT_EQ(Device.WebSockets.OpenConnections(), 1);
  EXPECT_THAT(Device.WebSockets.Delivered, testing::Each(testing::Not(testing::HasSubstr("room:join"))));

  // The server keeps hundredths, so 1250050 is shown as 12,500.50.
  House.Accounts().AccountOf(kDemoPhone).Balance = 1250050;
  Tap("RefreshButton");
  EXPECT_EQ(Balance(), "12,500.50");
}

TEST_F(LobbyScreenTest, AFailedOrEmptyRefreshKeepsWhatItHasAndTheNextOneClearsTheMessage) {
  const std::pair<HttpResponse, std::string_view> cases[] = {
      {{503, R"({"message":"Back soon."})"}, "Back soon."},
      {{200, "<html>"}, kRequestFailedMessage},
      {{200, ""}, ""},
  };
  // The order matters: the empty success comes last, so its blank status shows that the earlier
  // message was cleared.
  for (const auto& [reply, status] : cases) {
    AnswerAll(reply);
    Tap("RefreshButton");
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(Balance(), "100,000.00");
    EXPECT_EQ(GameSession::Games().size(), 4u);
  }
}

TEST_F(LobbyScreenTest, EveryWayOutEndsTheSessionAndTheSocket) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"SignOutButton", [] {}},
      {"SignOutButton", [&] { CutTheLine(); }},
      {"RefreshButton", [&] { House.Accounts().SignOutEveryone(); }},
  };
  for (const auto& [button, arrange] : ways) {
    arrange();
    Tap(button);
    EXPECT_EQ(Scenes::ActiveName(), kLoginScene);
    EXPECT_FALSE(GameSession::IsLoggedIn());
    EXPECT_EQ(Device.WebSockets.OpenConnections(), 0);

    // Opening the lobby without a session must lead back to the login screen.
    OpenScene(kLobbyScene);
    EXPECT_EQ(Scenes::ActiveName(), kLoginScene);
    Device.Http.Intercept = nullptr;
    EnterAs(kDemoPhone);
  }
  // Only the first way reaches the server with a logout: the second is cut off, and the third
  // finds its session already ended.
  EXPECT_EQ(Device.Http.DeliveredTo("POST", "/auth/logout").size(), 1u);
}

TEST_F(LobbyScreenTest, TheHintBlinksInRealTimeUntilAPanelOpensAndAgainAfterALogin) {
  // Samples one second of frames and returns how far the hint's alpha dips below 1, so a steady
  // hint gives 0.
  const auto swing = [&] {
    std::vector<float> alphas;
    for (int frame = 0; frame < kFramesPerSecond; ++frame, RunFrames()) alphas.push_back(Lobby().IntroGraphic->Tint.A);
    return 1 - std::ranges::min(alphas);
  };
  // At a tenth of the speed, a blink that followed scaled time could not complete its swing within
  // the sampled second.
  Time::SetScale(0.1f);
  for (const char* opener : {"SendMoneyButton", "TransfersButton"}) {
    EXPECT_GT(swing(), 0.95f);
    Tap(opener);
    EXPECT_EQ(swing(), 0);
    // Reloading the scene keeps the hint dismissed; only the new login below brings it back.
    OpenScene(kLobbyScene);
    EXPECT_EQ(swing(), 0);
    EnterAs(kDemoPhone);
  }
}

TEST_F(LobbyScreenTest, AnOrnamentShowsItsPressForHalfASecond) {
  Tap("Medallion2");
  EXPECT_EQ(Lobby().ButtonImages[1]->Picture, Lobby().PressedSprites[1]);
  // The tap has already waited 0.25 seconds, so this check comes at about 0.55, just past the half
  // second.
  RunSeconds(0.3);
  EXPECT_EQ(Lobby().ButtonImages[1]->Picture, Lobby().ReleasedSprites[1]);
}

TEST_F(LobbyScreenTest, NothingBehindAnOpenPanelCanBeClicked) {
  for (const auto& [opener, closer] :
       {std::pair("SendMoneyButton", "CloseFormButton"), std::pair("TransfersButton", "CloseTransfersButton")}) {
    Tap(opener);
    Tap(kRouletteTileName);
    Tap("SignOutButton");
    ASSERT_EQ(Scenes::ActiveName(), kLobbyScene);
    Tap(closer);
    EXPECT_FALSE(FindNode(kFirstPanelName) || FindNode(kSecondPanelName));
  }
}

}  // namespace
}  // namespace baize
