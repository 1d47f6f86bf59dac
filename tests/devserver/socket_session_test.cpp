/*
 * Tests the event connection of the house without a network: Receive hands a session the text a
 * client would send, and TakeFrames takes out what the session has to say by the house's clock.
 * Frames start with the Engine.IO digit, followed for messages by the Socket.IO one, so "42" is an
 * event and "2" a ping. Tests move now_ms_ and then take frames, in that order.
 */
#include "devserver/house/socket_session.h"

#include "tests/devserver/house_fixture.h"

namespace baize::house {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

auto EventNamed(const std::string& name) { return StartsWith("42[\"" + name + "\",{"); }

class HouseSocketTest : public HouseFixture {
 protected:
  // Takes the two handshake frames out as it checks them, so a test sees just what comes later.
  SocketSession Connected(const std::string& token) {
    SocketSession session(house_);
    session.Receive("40" + Json{{"token", token}}.dump());
    EXPECT_THAT(session.TakeFrames(), ElementsAre(StartsWith("0{"), StartsWith(R"(40{"sid":)")));
    return session;
  }

  void Join(SocketSession& session, const std::string& game) {
    session.Receive("42" + Json::array({"room:join", {{"gameId", house_.TableOf(game).Id()}}}).dump());
  }
};

TEST_F(HouseSocketTest, ARoundEndsWithResultPayoutAndStartInThePlayersRoomOnly) {
  // At 50 s digits still takes the bet, and 10 s remain until the round ends.
  now_ms_ += 50'000;
  ASSERT_EQ(Place(demo_, "digits", {Stake({"3"}, 5)}), "OK");
  SocketSession loser = Connected(demo_), watcher = Connected(thrifty_);
  SocketSession moved = Connected(demo_), left = Connected(demo_);
  // A token of its own lets this session be signed out while the other demo sessions stay.
  const std::string dying_token = SignIn("+0012345678");
  SocketSession signed_out = Connected(dying_token);
  for (SocketSession* session : {&loser, &watcher, &moved, &left, &signed_out}) Join(*session, "digits");
  // Joining another room leaves the first one. The numbers round runs 90 s, so nothing is due
  // there at 60 s.
  Join(moved, "numbers");
  left.Receive(R"(42["room:leave"])");
  Post(dying_token, "/auth/logout");

  now_ms_ += 9'999;
  EXPECT_THAT(loser.TakeFrames(), IsEmpty());
  ++now_ms_;
  // A losing bet still brings a payout event, with amount 0. The watcher has placed nothing and
  // gets none.
  EXPECT_THAT(loser.TakeFrames(), ElementsAre(AllOf(EventNamed("round:result"), HasSubstr(R"(:30000000}])")),
                                              AllOf(EventNamed("round:payout"), HasSubstr(R"("amount":0.0,)")),
                                              AllOf(EventNamed("round:started"), HasSubstr(R"(:30000001,)"))));
  EXPECT_THAT(loser.TakeFrames(), IsEmpty());
  EXPECT_THAT(watcher.TakeFrames(), ElementsAre(EventNamed("round:result"), EventNamed("round:started")));
  EXPECT_THAT(moved.TakeFrames(), IsEmpty());
  EXPECT_THAT(left.TakeFrames(), IsEmpty());
  // The ended token is noticed when frames are taken: the session sends a disconnect in place of
  // the round's events.
  EXPECT_THAT(signed_out.TakeFrames(), ElementsAre("41"));
}

TEST_F(HouseSocketTest, AWrongTokenIsRefusedAndJoinsNothing) {
  for (const char* connect : {"40", "40{}", R"(40{"token":"guess"})"}) {
    SocketSession session(house_);
    session.Receive(connect);
    EXPECT_THAT(session.TakeFrames(), ElementsAre(StartsWith("0{"), StartsWith(R"(44{"message":)"))) << connect;
    // After the refusal the client has no business sending events, so a join closes the session.
    Join(session, "digits");
    EXPECT_FALSE(session.IsOpen());
  }
}

TEST_F(HouseSocketTest, AClientThatStopsAnsweringPingsIsDropped) {
  SocketSession session = Connected(demo_);
  // The first pass answers 1 ms before the 20 s allowed for a ping run out; the second stays
  // silent and is still open at that point. One more millisecond ends it.
  for (const bool answers : {true, false}) {
    now_ms_ += 25'000;
    EXPECT_THAT(session.TakeFrames(), ElementsAre("2"));
    now_ms_ += 19'999;
    if (answers) session.Receive("3");
    EXPECT_THAT(session.TakeFrames(), IsEmpty());
    EXPECT_TRUE(session.IsOpen());
  }
  ++now_ms_;
  session.TakeFrames();
  EXPECT_FALSE(session.IsOpen());
}

TEST_F(HouseSocketTest, AMalformedFrameClosesTheConnectionButAnUnknownEventDoesNot) {
  // The frame with 5 is valid JSON, but a join needs an object as its argument.
  for (const char* frame : {"", "4", "42", "42[]", "42{}", R"(42["room:join",)", R"(42["room:join",5])", "\xff"}) {
    SocketSession session = Connected(demo_);
    session.Receive(R"(42["wave",1])");
    EXPECT_TRUE(session.IsOpen());
    session.Receive(frame);
    EXPECT_FALSE(session.IsOpen()) << frame;
  }
}

}  // namespace
}  // namespace baize::house
