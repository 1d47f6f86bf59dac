/*
 * Plays whole rounds on the number table against the simulated server and compares the screen, the
 * table and the server's account. Enter launches, signs in and opens the scene, Bet and Win click
 * their way to a stake or a revealed win, and Spoil and SpoilEvents interfere with messages in
 * between. A stake of 1 on "7" wins 9, since 147 ends in 7: the balance goes from 100,000 to
 * 99,999, and to 100,008 once the win is collected.
 */
#include <limits>

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "session/api_client.h"
#include "session/game_session.h"
#include "session/game_state_cache.h"
#include "session/server_clock.h"
#include "tables/number_digit/number/number_round_controller.h"
#include "tests/tables/table_fixture.h"

namespace baize {
namespace {

// The flow that all tables share, played on the number table, where every round ends with 147.
class RoundFlowTest : public TableFixture {
 protected:
  RoundFlowTest() { Enter(); }

  void Enter(std::vector<std::string> switches = {}) {
    // Switches belong to a launch, so a test that wants others starts again and repeats all the
    // steps below.
    Launch(std::move(switches));
    Settings::SetInt(NumberGameView::kFocusSettingKey, 0);
    SignIn();
    OpenScene(kNumberScene);
  }

  static NumberBetButton& Number(std::string_view id) { return *The<NumberBetBoard>().GetButton(id); }

  void Bet(std::string_view number) {
    Click(Number(number));
    ClickAndWait(*View().ConfirmButton);
  }
  void Win() {
    Bet("7");
    ASSERT_TRUE(RunThroughReveal());
  }

  // Applies to the next such request only.
  void Spoil(std::string_view method, std::string_view url_end, std::function<void(HttpExchange&)> spoil) {
    // done lives inside the hook and is touched only when the request matches, so other requests
    // do not use up the one spoiling. Setting the hook replaces any earlier one.
    Device.Http.Intercept = [=, done = false](HttpExchange& exchange) mutable {
      if (exchange.Is(method, url_end) && !std::exchange(done, true)) spoil(exchange);
    };
  }
  void SpoilEvents(std::string_view name, std::function<void(SocketFrame&)> spoil) {
    // Unlike Spoil this lasts until the hook is replaced. The name is searched for in the whole
    // text, so "round:" matches all the events of a round.
    Device.WebSockets.Intercept = [=](SocketFrame& frame) {
      if (Contains(frame.Text, name)) spoil(frame);
    };
  }

  // The spin sound stands for a reveal, so a round revealed twice would count twice.
  int Reveals() { return TimesPlayed(The<GameAudio>().SpinClip); }

  void ExpectAmounts(std::string_view balance, std::string_view stake, std::string_view win) {
    EXPECT_EQ(ShownBalance(), balance);
    EXPECT_EQ(ShownStakeTotal(), stake);
    EXPECT_EQ(ShownWin(), win);
    // The button must be usable exactly when there is something to collect.
    EXPECT_EQ(View().CollectButton->IsInteractable(), win != "0");
  }
};

void EmptyTheReply(HttpExchange& exchange) {
  // The server has already acted on the request by then; only its answer is lost.
  exchange.EditReply = [](std::optional<HttpResponse>& reply) { reply->Body.clear(); };
}

void WithoutTheRound(std::optional<HttpResponse>& reply) {
  // Changes the first letter of the name in place. Reading skips unknown members, so the state
  // then counts as one without a round.
  if (const auto at = reply->Body.find("\"round\":"); at != std::string::npos) reply->Body[at + 1] = '_';
}

// The last occurrence is taken because earlier ones can belong to the history. The 9 is the length
// of the name with its quotes, and a frame without it would make replace throw.
void WithoutTheOutcome(SocketFrame& frame) { frame.Text.replace(frame.Text.rfind("\"outcome\""), 9, "\"other\""); }

TEST_F(RoundFlowTest, ARoundFromStakeToCollectAndRebet) {
  // Of the two stakes of 10 only the one on "7" wins, and it brings 90: 99,980 + 90 = 100,070.
  ChooseChip(10);
  Click(Number("7"));
  Click(Number("3"));
  ExpectAmounts("99,980.00", "20", "0");
  ClickAndWait(*View().ConfirmButton);
  EXPECT_EQ(Message(), kStakesAcceptedText);
  // Once the stakes are confirmed a further click must add nothing.
  Click(Number("4"));
  ExpectAmounts("99,980.00", "20", "0");

  ASSERT_TRUE(RunThroughReveal());
  EXPECT_EQ(Message(), kWonText);
  ExpectAmounts("99,980.00", "20", "90");
  ClickAndWait(*View().CollectButton, 2);
  ExpectAmounts("100,070.00", "0", "0");
  EXPECT_EQ(ServerBalance(kDemoPhone), 100070);

  // Rebet puts both stakes back, 20 in all, and a single Undo takes them both away.
  Click(*View().RebetButton);
  ExpectAmounts("100,050.00", "20", "0");
  Click(*View().UndoButton);
  ExpectAmounts("100,070.00", "0", "0");
}

TEST_F(RoundFlowTest, AHeldButtonStopsAddingOnceTheAutomaticSubmissionIsUnderWay) {
  // Without the overlay only the table itself can stop the held button while the request is open.
  Table().RequestOverlay = nullptr;
  Spoil("POST", "/bets", [](HttpExchange& exchange) { exchange.ReplySeconds = 2; });
  RunToSecondOfRound("numbers", 78);
  Press(Number("3").GetNode().WorldCenter());
  RunSeconds(5);

  ASSERT_EQ(ServerBets(kDemoPhone, "numbers").size(), 1u);
  EXPECT_GT(Board().ConfirmedTotal(), 10) << "the hold repeated";
  // A stake added after the request had left would be on the board but not in the server's
  // account.
  EXPECT_EQ(Board().ConfirmedTotal(), 100000 - ServerBalance(kDemoPhone));
  EXPECT_FALSE(Board().HasPending());
  EXPECT_EQ(Table().Phase, RoundPhase::Closed);
}

TEST_F(RoundFlowTest, StakesAreNeverSentIntoALaterRound) {
  Enter({"--no-socket"});
  Click(Number("3"));
  // The stall takes the app out of the round in which it was staking, and with the socket off no
  // event tells it so.
  Stall(100);
  RunSeconds(20);
  EXPECT_TRUE(ServerBets(kDemoPhone, "numbers").empty());
  ExpectAmounts("100,000.00", "0", "0");
  EXPECT_TRUE(Table().BetsOpen());
}

// The server's time in an announcement or a reply has passed by the time it arrives.
TEST_F(RoundFlowTest, LateNewsDoesNotPutTheClockBack) {
  // Positive when the client's idea of the server's time is ahead, negative when it is behind.
  const auto clock_error_ms = [this] { return ServerClock::ServerNowMs() - static_cast<double>(House.NowMs()); };
  SpoilEvents("round:started", [](SocketFrame& frame) { frame.Seconds += 14; });
  // The first call reaches the start of a round, whose announcement is then held back; the second
  // runs on until it has arrived.
  RunToSecondOfRound("numbers", 0);
  RunToSecondOfRound("numbers", 20);
  EXPECT_NEAR(clock_error_ms(), 0, 100) << "after an announcement that came 14 s late";

  Device.WebSockets.Intercept = nullptr;
  Spoil("GET", "/state", [](HttpExchange& exchange) { exchange.ReplySeconds += 10; });
  const std::size_t states = Device.Http.DeliveredTo("GET", "/state").size();
  // The reconnection loads the state.
  Device.WebSockets.Kill();
  RunSeconds(15);
  // Without a new state the clock would be right merely for want of news.
  ASSERT_GT(Device.Http.DeliveredTo("GET", "/state").size(), states);
  EXPECT_NEAR(clock_error_ms(), 0, 100) << "after a state that came 10 s late";
}

// Its status is what it had as it began, and the announcement of the next round may never come.
TEST_F(RoundFlowTest, ARoundThatHasBeenRevealedTakesNoMoreStakes) {
  SpoilEvents("round:started", [](SocketFrame& frame) { frame.Copies = 0; });
  Bet("3");
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
  // Copied, because the table's round is replaced while the test waits.
  const std::int64_t revealed = Table().Round->RoundNumber;
  ASSERT_TRUE(RunUntil([] { return Table().BetsOpen(); }, 30));
  EXPECT_GT(Table().Round->RoundNumber, revealed);
}

TEST_F(RoundFlowTest, AWinIsRevealedOnceAndCountedOnceWhateverBecomesOfTheEvents) {
  const auto drop = [](SocketFrame& frame) { frame.Copies = 0; };
  const auto twice = [](SocketFrame& frame) { frame.Copies = 2; };
  const auto after_the_poll = [](SocketFrame& frame) { frame.Seconds = 5; };
  // The cases follow each other on one table. A delay of 5 s lets the poll bring the news before
  // the event does.
  const std::pair<std::string_view, std::function<void(SocketFrame&)>> cases[] = {
      {"round:", twice},      {"round:", after_the_poll}, {"round:", drop},        {"round:payout", after_the_poll},
      {"round:payout", drop}, {"round:result", drop},     {"round:started", drop},
  };
  int wins = 0;
  for (const auto& [event, spoil] : cases) {
    SCOPED_TRACE(wins);
    SpoilEvents(event, spoil);
    Bet("7");
    RunToSecondOfRound("numbers", 0);
    RunSeconds(20);
    // One more reveal per case, so wins is also the number of cases played.
    EXPECT_EQ(Reveals(), ++wins);
    EXPECT_EQ(ShownWin(), "9");
    ClickAndWait(*View().CollectButton, 2);
    // Each case stakes 1 and collects 9, a gain of 8: after three of them the balance is 100,024.
    EXPECT_EQ(Table().Balance, 100000 + 8 * wins);
    EXPECT_TRUE(Table().BetsOpen());
  }
}

TEST_F(RoundFlowTest, AStateThatArrivesDuringTheRevealDoesNotDoubleTheWin) {
  Bet("7");
  RunToSecondOfRound("numbers", 86);
  // The reconnection asks for a state, and the slow request makes the server write it once the
  // round is over. It therefore holds the win that the reveal is about to count.
  Spoil("GET", "/state", [](HttpExchange& exchange) { exchange.RequestSeconds = 4; });
  Device.WebSockets.Kill();
  ASSERT_TRUE(RunThroughReveal());
  EXPECT_EQ(ShownWin(), "9");
  RunSeconds(5);
  ExpectAmounts("99,999.00", "1", "9");
}

TEST_F(RoundFlowTest, WithTheSocketOffThePollRecoversResultAndWin) {
  Enter({"--no-socket"});
  Win();
  ExpectAmounts("99,999.00", "1", "9");
  EXPECT_EQ(The<NumberRevealView>().ShownResultText(), "147");
}

// A state that the server wrote after a round had ended has counted that round's win, whether it still waits or has
// been collected since. The round's payout and its result may still be on their way, and they bring nothing more.
TEST_F(RoundFlowTest, AWinThatAStateHasCountedIsNotCountedAgainWhenItsRoundIsRevealedLate) {
  Bet("7");
  // Until the late result has been revealed, every state says nothing of the round that runs.
  Device.Http.Intercept = [](HttpExchange& exchange) {
    if (exchange.Is("GET", "/state")) exchange.EditReply = WithoutTheRound;
  };
  Device.WebSockets.Intercept = [this, resent = false](SocketFrame& frame) mutable {
    if (Contains(frame.Text, "round:payout")) frame.Seconds += 8;
    // Only the first result is spoiled; the complete copy sent later has to pass unchanged.
    if (!Contains(frame.Text, "round:result") || std::exchange(resent, true)) return;
    // The text is copied into the callback before the next statement cuts the outcome out of the
    // frame.
    Device.Clock.After(12, [this, whole = frame.Text] { Device.WebSockets.SendToClient(whole); });
    WithoutTheOutcome(frame);
  };
  RunToSecondOfRound("numbers", 0);
  RunSeconds(1);
  ASSERT_EQ(ShownWin(), "9") << "the state without a round brings the win";
  // Collected about 4 s into the new round, before the payout at 8 s and the complete result at 12
  // s.
  ClickAndWait(*View().CollectButton, 3);
  ASSERT_EQ(ServerBalance(kDemoPhone), 100008);

  // Here the wait has to run out: its 20 s cover both late messages, and a win at any moment of
  // them is a failure.
  EXPECT_FALSE(RunUntil([] { return Table().Winnings > 0; }, 20)) << "the collected win came back";
  EXPECT_EQ(Reveals(), 1) << "the late result is still revealed";
  ExpectAmounts("100,008.00", "0", "0");
  Device.Http.Intercept = nullptr;
  RunSeconds(5);
  ExpectAmounts("100,008.00", "0", "0");
  EXPECT_TRUE(Table().BetsOpen());
}

// The poll's state came after the payout event, so where the two disagree the state is right: here the win was
// collected elsewhere in between.
TEST_F(RoundFlowTest, APollThatFindsTheWinCollectedCountsNoneOfIt) {
  Bet("7");
  Device.WebSockets.Intercept = [](SocketFrame& frame) {
    if (Contains(frame.Text, "round:result")) frame.Copies = 0;
  };
  RunToSecondOfRound("numbers", 0);
  // Goes straight to the server, so the table is not told of the collecting.
  ResultOf(ApiClient::Post<CollectResponse>(CollectPath(Table().GameId)));
  ASSERT_EQ(ServerBalance(kDemoPhone), 100008);

  EXPECT_FALSE(RunUntil([] { return Table().Winnings > 0; }, 15)) << "the table counted the win that was collected";
  EXPECT_EQ(Reveals(), 1);
}

TEST_F(RoundFlowTest, AResultWithoutAnOutcomeLeavesTheTableWithTheServersState) {
  SpoilEvents("round:result", WithoutTheOutcome);
  Bet("7");
  RunToSecondOfRound("numbers", 1);
  // Runs on for another whole round, in which the table must neither reveal the result late nor
  // lose the win.
  RunToSecondOfRound("numbers", 1);
  EXPECT_EQ(Reveals(), 0);
  ExpectAmounts("99,999.00", "1", "9");
}

TEST_F(RoundFlowTest, ARefusedSubmissionSaysWhyAndKeepsOrDropsItsStakes) {
  // Stakes stay where the player can still do something about the refusal, and go when the round
  // will take no more. Those kept by one case are still on the board in the next.
  const struct {
    std::string_view Code;
    std::string_view Shown;
    bool Keeps;
  } cases[] = {
      {"INVALID_BET", "No.", true},
      {kInsufficientBalanceCode, kInsufficientBalanceText, true},
      {kBettingClosedCode, "No.", false},
      {kAlreadyPlacedCode, "No.", false},
  };
  for (const auto& refusal : cases) {
    // The doubled braces are fmt's way of writing single ones.
    const std::string body = fmt::format(R"({{"message": "No.", "code": "{}"}})", refusal.Code);
    Spoil("POST", "/bets", [body](HttpExchange& exchange) { exchange.AnswerWith({400, body}); });
    Bet("3");
    EXPECT_EQ(Message(), refusal.Shown) << refusal.Code;
    EXPECT_EQ(Board().HasPending(), refusal.Keeps) << refusal.Code;
    EXPECT_EQ(Board().ConfirmedTotal(), 0) << refusal.Code;
  }
}

TEST_F(RoundFlowTest, WinningsThatTheTableKnewNothingOfCanBeCollected) {
  // As if another device of the player's had staked.
  const PlaceBetsRequest elsewhere{{{{"7"}, 10}}, NewRequestId()};
  ResultOf(ApiClient::Post<PlaceBetsResponse>(BetsPath(Table().GameId), elsewhere));
  SpoilEvents("round:payout", [](SocketFrame& frame) { frame.Copies = 0; });
  ASSERT_TRUE(RunThroughReveal());

  Bet("3");
  // The figures are the server's: 10 staked elsewhere and 90 waiting. The attempted stake on "3"
  // is not among them.
  ExpectAmounts("99,990.00", "10", "90");
  ClickAndWait(*View().CollectButton, 2);
  ExpectAmounts("100,080.00", "0", "0");
}

TEST_F(RoundFlowTest, WhenAReplyIsLostOrEmptyTheTableAsksWhatBecameOfTheMoney) {
  // The plus turns the lambda into a function pointer, which gives both entries of the list the
  // same type.
  for (const auto spoil : {+[](HttpExchange& exchange) { exchange.LoseReply(); }, EmptyTheReply}) {
    Spoil("POST", "/bets", spoil);
    Bet("7");
    EXPECT_EQ(Message(), kStakesAcceptedText);
    EXPECT_EQ(Board().ConfirmedTotal(), 1);
    EXPECT_FALSE(Board().HasPending());

    ASSERT_TRUE(RunThroughReveal());
    Spoil("POST", "/collect", spoil);
    ClickAndWait(*View().CollectButton, 4);
    // Compared with the server, because a stake or a win counted twice would show only there.
    EXPECT_EQ(Table().BalanceLabel->Value, ServerBalance(kDemoPhone));
    EXPECT_EQ(ShownWin(), "0");
    EXPECT_TRUE(Table().BetsOpen());
  }
}

TEST_F(RoundFlowTest, StakesWhoseReplyWasLostGoOutAtTheCloseOnlyIfTheServerIsKnownNotToHaveThem) {
  // This loses the replies to the table's questions as well, so it cannot learn whether the server
  // has the stakes and must not send them a second time.
  Device.Http.Intercept = [](HttpExchange& exchange) { exchange.LoseReply(); };
  Bet("3");
  RunToSecondOfRound("numbers", 82);
  EXPECT_EQ(Device.Http.DeliveredTo("POST", "/bets").size(), 1u);

  Device.Http.Intercept = nullptr;
  ASSERT_TRUE(RunThroughReveal());
  // This time the request does not arrive but questions are answered, so the stake can go out at
  // the close. Together with the earlier 1 that leaves 99,998.
  Spoil("POST", "/bets", [](HttpExchange& exchange) { exchange.Copies = 0; });
  Bet("3");
  RunToSecondOfRound("numbers", 82);
  ExpectAmounts("99,998.00", "1", "0");
}

TEST_F(RoundFlowTest, ARequestThatNeverArrivedCanBeTriedAgain) {
  Spoil("POST", "/bets", [](HttpExchange& exchange) { exchange.Copies = 0; });
  Bet("7");
  EXPECT_EQ(Message(), kNetworkErrorMessage);
  // The stake is still on the board, so confirming again is enough.
  ClickAndWait(*View().ConfirmButton);
  ASSERT_TRUE(RunThroughReveal());

  Spoil("POST", "/collect", [](HttpExchange& exchange) { exchange.Copies = 0; });
  ClickAndWait(*View().CollectButton);
  EXPECT_EQ(Message(), kNetworkErrorMessage);
  // The collect request did not reach the server, so the win has to stay on show.
  ExpectAmounts("99,999.00", "1", "9");
}

TEST_F(RoundFlowTest, WinningsLeftUncollectedLockTheTableAndSurviveAFailedReload) {
  Win();
  ASSERT_TRUE(RunUntilPhase(RoundPhase::AwaitingCollect));
  RunFrames();
  EXPECT_EQ(Message(), kCollectFirstText);
  EXPECT_EQ(View().TimerText->Content, "00:00");

  // The collecting itself succeeds; only the state loaded after it fails.
  Spoil("GET", "/state", [](HttpExchange& exchange) { exchange.AnswerWith({500, ""}); });
  ClickAndWait(*View().CollectButton, 5);
  ExpectAmounts("100,008.00", "0", "0");
  EXPECT_TRUE(Table().BetsOpen());
}

TEST_F(RoundFlowTest, AReturnShowsTheWaitingWinningsAtOnceAndThenTheirStakes) {
  Win();
  // An empty scene under the lobby's name gives the back button somewhere to go.
  Scenes::Register(kLobbyScene, [] {});
  ClickAndWait(*View().BackButton, 4);
  // OpenScene waits half a second, so the checks right after it see what was known before the
  // reply; those after 4 s see the reply.
  Spoil("GET", "/state", [](HttpExchange& exchange) { exchange.ReplySeconds = 3; });
  OpenScene(kNumberScene);
  EXPECT_EQ(Table().Phase, RoundPhase::None);
  EXPECT_EQ(ShownWin(), "9");
  RunSeconds(4);
  ExpectAmounts("99,999.00", "1", "9");
  EXPECT_EQ(The<NumberRevealView>().ShownResultText(), "147");
}

TEST_F(RoundFlowTest, AReturnDoesNotShowWinningsBesideTheBalanceThatHoldsThem) {
  Win();
  // Only the lobby's request for the balance is answered in time.
  Device.Http.Intercept = [](HttpExchange& exchange) { exchange.ReplySeconds = exchange.Is("GET", "/me") ? 0 : 5; };
  // Not waited for: the player leaves while the reply to the collecting is still on its way.
  Click(*View().CollectButton);
  ClickAndWait(*View().BackButton);
  OpenScene(kNumberScene);
  EXPECT_EQ(Table().Phase, RoundPhase::None);
  // The balance already contains the 9, so showing the win as well would count it twice.
  ExpectAmounts("100,008.00", "0", "0");
}

TEST_F(RoundFlowTest, ACachedStateWithoutARoundAndAnEmptyFirstReplyDoNotKeepTheTableShut) {
  // Copied while the table exists, since the next scene replaces it.
  const std::string game_id = Table().GameId;
  OpenScene(kLoginScene);
  GameStateCache::SetCached(game_id, GameState{});
  Spoil("GET", "/state", EmptyTheReply);
  OpenScene(kNumberScene);
  EXPECT_TRUE(RunUntil([] { return Table().BetsOpen(); }, 5));
}

TEST_F(RoundFlowTest, AStateWithoutARoundTakesTheStakesOfACollectedWinAway) {
  Win();
  // The win is collected at the server, but its reply is lost, and the state that the table gets
  // instead has a balance and no round.
  Device.Http.Intercept = [](HttpExchange& exchange) {
    exchange.Is("GET", "/state") ? exchange.AnswerWith({200, R"({"balance": 100008})"}) : exchange.LoseReply();
  };
  ClickAndWait(*View().CollectButton);
  ExpectAmounts("100,008.00", "0", "0");
}

TEST_F(RoundFlowTest, AStateWithoutARoundDropsTheStakesThatHaveNowhereToGo) {
  Click(Number("3"));
  Spoil("GET", "/state", [](HttpExchange& exchange) { exchange.AnswerWith({200, R"({"balance": 100000})"}); });
  // The reconnection makes the table load the state prepared above.
  Device.WebSockets.Kill();
  RunSeconds(3);
  EXPECT_FALSE(Board().HasPending());
  ExpectAmounts("100,000.00", "0", "0");
}

// Money may leave the account elsewhere while the win waits, and the table cannot know of it. Its new balance then
// stands close to the old one, or on it, and the balance must not reach it while the win is still counting.
TEST_F(RoundFlowTest, TheBalanceReachesItsNewFigureOnlyWithTheWholeWin) {
  const auto amount = [](const std::string& text) { return ParseDouble(Replace(text, ",", "")).value(); };
  // With 8.99 gone elsewhere the new balance is 0.01 above the old one; with 9.0 the two are
  // equal, and the checks below then hold only if the win shows zero from the first frame on.
  for (const double left_elsewhere : {8.99, 9.0}) {
    Win();
    // The server counts in hundredths, and rounding keeps 8.99 × 100 from ending up as 898.
    House.Accounts().AccountOf(kDemoPhone).Balance -= std::llround(left_elsewhere * 100);
    const double before = Table().Balance;
    const double after = before + 9 - left_elsewhere;
    Click(*View().CollectButton);
    ASSERT_TRUE(RunUntil([] { return !Table().Busy; }, 1));
    for (int frame = 0; frame < 100; ++frame) {
      const double balance = amount(ShownBalance());
      EXPECT_TRUE(amount(ShownWin()) == 0 || balance != after) << left_elsewhere << " at frame " << frame;
      EXPECT_TRUE(std::min(before, after) <= balance && balance <= std::max(before, after)) << balance;
      RunFrames();
    }
    EXPECT_EQ(amount(ShownBalance()), after);
    EXPECT_EQ(ShownWin(), "0");
    RunSeconds(3);
  }
}

TEST_F(RoundFlowTest, ACachedRoundWithAbsurdTimesIsNotCountedDown) {
  // So close to the largest value that adding more than a second's worth of milliseconds would
  // overflow.
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max() - 1000;
  const std::string game_id = Table().GameId;
  // Keeps the real state away long enough to see what the table makes of the cached one.
  Device.Http.LatencySeconds = 2;
  for (const RoundInfo& round : {RoundInfo{.EndMs = 60'000, .CloseMs = kHuge}, RoundInfo{.EndMs = kHuge},
                                 RoundInfo{.EndMs = 60'000, .ServerTimeMs = kHuge}}) {
    OpenScene(kLoginScene);
    GameStateCache::SetCached(game_id, GameState{.Round = round});
    ServerClock::Sync(round.ServerTimeMs);
    OpenScene(kNumberScene);
    EXPECT_FALSE(Table().Round);
    EXPECT_TRUE(RunUntil([] { return Table().BetsOpen(); }, 5));
  }
}

TEST_F(RoundFlowTest, AReconnectionBringsWhatHappenedMeanwhile) {
  Bet("7");
  // With no server to accept them, attempts to reconnect fail until it is put back below.
  const auto server = std::exchange(Device.WebSockets.Server, nullptr);
  Device.Http.Intercept = [](HttpExchange& exchange) { exchange.Copies = 0; };
  Device.WebSockets.Kill();
  RunSeconds(100);
  EXPECT_EQ(ShownWin(), "0");

  // With the polls held back, only the reconnection can bring it.
  Table().Polling = true;
  Device.Http.Intercept = nullptr;
  Device.WebSockets.Server = server;
  RunSeconds(10);
  ExpectAmounts("99,999.00", "1", "9");
}

TEST_F(RoundFlowTest, ADeadSessionLeadsToTheLoginScreen) {
  // Only the server knows of this, so the client finds out from the answer to its next request,
  // the stake.
  House.Accounts().SignOutEveryone();
  Bet("7");
  EXPECT_EQ(Scenes::ActiveName(), kLoginScene);
  EXPECT_FALSE(GameSession::IsLoggedIn());
  EXPECT_EQ(Device.WebSockets.OpenConnections(), 0);
}

}  // namespace
}  // namespace baize
