/*
 * Checks the JSON interface of the house: signing in, rounds, bets, winnings and transfers.
 * Requests go through the fixture's Post, Get and Place, and most refusals are compared as a
 * status and a code. Where money is involved the balances are checked too, because a refused
 * request must leave them as they were. Moving now_ms_ is what closes and ends rounds, so the
 * order of clock changes and requests is part of what is tested.
 */
#include "tests/devserver/house_fixture.h"

namespace baize::house {
namespace {

class HouseRestTest : public HouseFixture {
 protected:
  // The default pin is the right one for the demo account, so a test names a pin just to get it
  // wrong.
  std::string Send(const std::string& phone, double amount, const std::string& pin = "2468") {
    return Verdict(Post(demo_, "/transfers", {{"phone", phone}, {"amount", amount}, {"pin", pin}}));
  }

  // Returns the transfer's id.
  std::string SendToThrifty(double amount) {
    EXPECT_EQ(Send("+0087654321", amount), "OK");
    // The lists run from newest to oldest, so the transfer just sent is the first entry.
    return Get(demo_, "/transfers")["outgoing"][0]["id"];
  }

  std::string Settle(const std::string& token, const std::string& action, const std::vector<std::string>& ids) {
    return Verdict(Post(token, "/transfers/" + action, {{"ids", ids}}));
  }
};

TEST_F(HouseRestTest, OnlyTheRightPasswordAndALiveTokenGetIn) {
  // A shortened password, a phone without its prefix and an unknown phone get the same answer, so
  // the reply does not tell which part was wrong.
  const std::pair<const char*, const char*> wrong[] = {
      {"+0012345678", "demo"}, {"12345678", "demo1234"}, {"+0011111111", "demo1234"}};
  for (const auto& [phone, password] : wrong) {
    EXPECT_EQ(Verdict(Post("", "/auth/login", {{"phone", phone}, {"password", password}})), "401 UNAUTHORIZED");
  }
  EXPECT_EQ(Verdict(Ask("", "GET", "/me")), "401 UNAUTHORIZED");

  // Tokens of one account are independent: signing out demo_ leaves the second device signed in.
  const std::string second_device = SignIn("+0012345678");
  EXPECT_EQ(Verdict(Post(demo_, "/auth/logout")), "OK");
  EXPECT_EQ(Place(demo_, "digits", {Stake({"7"}, 5)}), "401 UNAUTHORIZED");
  EXPECT_EQ(Get(second_device, "/me")["user"]["displayName"], "Demo");
  EXPECT_EQ(Verdict(Ask(second_device, "GET", "/games/digits/state")), "404 NOT_FOUND");
}

TEST_F(HouseRestTest, RoundsFollowTheClockAndTheHistoryIsAlwaysFull) {
  // The history has its 20 entries although the house has just been made and no round has passed
  // on its clock.
  EXPECT_EQ(State("numbers")["history"].size(), 20u);
  // The start is also the beginning of 90-second round 20,000,000. A hundred rounds later, 79,999
  // ms in, is the last millisecond before round 20,000,100 closes.
  now_ms_ += 100 * 90'000 + 79'999;
  EXPECT_EQ(State("numbers")["round"]["status"], "betting");

  // The moment of closing already counts as closed, so the round takes bets from startMs up to but
  // not including closeMs.
  ++now_ms_;
  const Json state = State("numbers");
  EXPECT_EQ(state["round"], (Json{{"gameId", house_.TableOf("numbers").Id()},
                                  {"roundNumber", 20'000'100},
                                  {"startMs", now_ms_ - 80'000},
                                  {"closeMs", now_ms_},
                                  {"endMs", now_ms_ + 10'000},
                                  {"status", "closed"},
                                  {"serverTimeMs", now_ms_}}));
  ASSERT_EQ(state["history"].size(), 20u);
  // The newest entry is the round before the current one; the running round is left out even
  // though it is closed.
  EXPECT_EQ(state["history"][0]["roundNumber"], 20'000'099);
  // A fixed value can be expected because a round's outcome is the same on each run of the test.
  EXPECT_EQ(state["history"][0]["outcome"]["value"], "147");
}

TEST_F(HouseRestTest, AWinWaitsAtItsOwnTableUntilItIsCollectedOnce) {
  const std::vector<Json> stakes{Stake({"HEARTS"}, 10.01), Stake({"LEFT"}, 20)};
  ASSERT_EQ(Place(demo_, "cards", stakes), "OK");
  EXPECT_EQ(State("cards")["bets"], Json::array({{{"entries", stakes}, {"status", "active"}}}));
  // The stakes add up to 30.01, and 100000 - 30.01 = 99969.99.
  EXPECT_EQ(Balance(demo_), 99969.99);

  // An hour is sixty rounds of this game. The win outlasts them, while the settled bet has left
  // "bets".
  now_ms_ += 3'600'000;
  const Json state = State("cards");
  // The result is a heart with "right", so LEFT loses and the 38.03 comes from the 10.01 on HEARTS
  // alone.
  EXPECT_EQ(state["winnings"], 38.03);
  EXPECT_EQ(state["bets"], Json::array());
  EXPECT_EQ(
      state["uncollectedWin"],
      (Json{{"roundNumber", 30'000'000}, {"result", "12"}, {"suit", "H"}, {"special", "right"}, {"entries", stakes}}));
  // An uncollected win blocks new bets at its table, but the winnings of another table stay at 0.
  EXPECT_EQ(Place(demo_, "cards", stakes), "409 WINNINGS_PENDING");
  EXPECT_EQ(State("digits")["winnings"], 0);
  // Collecting with nothing to collect is no error; it answers with the unchanged balance.
  EXPECT_EQ(Post(thrifty_, GamePath("cards", "collect")).Body, R"({"balance":100.0})");

  // 99969.99 + 38.03 = 100008.02, and the second pass must give the same sum, as a repeated
  // collect pays nothing more.
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(Post(demo_, GamePath("cards", "collect")).Body, R"({"balance":100008.02})");
  }
  EXPECT_EQ(State("cards")["uncollectedWin"], nullptr);
  EXPECT_EQ(Place(demo_, "cards", stakes), "OK");
}

TEST_F(HouseRestTest, OneSubmissionARoundIsTakenUntilThreeSecondsAfterTheClose) {
  const Json submission = Submission({Stake({"3"}, 5)});
  // Betting closes 50 s into the round, so 53,000 ms is the last moment a bet is taken and 53,001
  // is too late.
  now_ms_ = kStartMs + 53'000;
  EXPECT_EQ(Verdict(Post(demo_, GamePath("digits", "bets"), submission)), "OK");
  // The stakes are the same, but Place makes a new requestId, so this counts as a second
  // submission and not as a repeat.
  EXPECT_EQ(Place(demo_, "digits", {Stake({"3"}, 5)}), "409 ALREADY_PLACED");
  ++now_ms_;
  EXPECT_EQ(Place(thrifty_, "digits", {Stake({"3"}, 5)}), "409 BETTING_CLOSED");

  // A request that comes again, even a round later, is not a second bet.
  now_ms_ = kStartMs + 60'000;
  // The house knows the request by its id and answers with the balance after the one stake of 5.
  // The repeat does not use up the new round either, as the last Place shows.
  EXPECT_EQ(Post(demo_, GamePath("digits", "bets"), submission).Body, R"({"balance":99995.0})");
  Json changed = submission;
  // A known id with other contents is refused, not answered as a repeat.
  changed["bets"][0]["amount"] = 6;
  EXPECT_EQ(Verdict(Post(demo_, GamePath("digits", "bets"), changed)), "400 INVALID_REQUEST");
  EXPECT_EQ(Place(demo_, "digits", {Stake({"3"}, 5)}), "OK");
}

TEST_F(HouseRestTest, StakesAreHeldToLimitsMinimumsAndTheBalance) {
  // One bad stake spoils the whole submission, even if the total looks fine: 50 and -5 make 45.
  // Amounts finer than a cent are refused. Keys are compared without regard to order, so {"1",
  // "2"} and {"2", "1"} add up to 5000.01, a cent over the limit. In the numbers game the limit
  // falls with the length of the key: 5000 for one digit, 1000 for two, 100 for three.
  const std::pair<const char*, std::vector<Json>> invalid[] = {
      {"roulette", {}},
      {"roulette", {Stake({"1"}, 5), Stake({"37"}, 5)}},
      {"roulette", {Stake({"1"}, 50), Stake({"2"}, -5)}},
      {"roulette", {Stake({"1"}, 0)}},
      {"roulette", {Stake({"1"}, 1.001)}},
      {"roulette", {Stake({"1", "2"}, 5000), Stake({"2", "1"}, 0.01)}},
      {"digits", {Stake({"1"}, 1e300)}},
      {"digits", {Stake({"1"}, 4.99)}},
      {"cards", {Stake({"RED"}, 9.99)}},
      {"numbers", {Stake({"123"}, 100.01)}},
      {"numbers", {Stake({"12"}, 1000.01)}},
      {"numbers", {Stake({"1"}, 5000.01)}},
  };
  for (const auto& [game, stakes] : invalid) EXPECT_EQ(Place(demo_, game, stakes), "400 INVALID_BET") << Json(stakes);
  EXPECT_EQ(Balance(demo_), 100000);

  // Limits hold per set of keys and not per submission, so two different sets may take 5000 each.
  EXPECT_EQ(Place(demo_, "roulette", {Stake({"1"}, 5000), Stake({"1", "2"}, 5000)}), "OK");
  // Leading zeros count: 7, 07 and 007 are three different bets, each at its own limit.
  EXPECT_EQ(Place(demo_, "numbers", {Stake({"7"}, 5000), Stake({"07"}, 1000), Stake({"007"}, 100)}), "OK");
  // The minimum applies to the total, so 2 + 3 reaches the 5 that 4.99 above missed.
  EXPECT_EQ(Place(demo_, "digits", {Stake({"1"}, 2), Stake({"2"}, 3)}), "OK");
  // The stakes come to 100.01 against a balance of 100. The next line stakes the full 100, so the
  // refusal took nothing.
  EXPECT_EQ(Place(thrifty_, "cards", {Stake({"RED"}, 50), Stake({"LOW"}, 50.01)}), "400 INSUFFICIENT_BALANCE");
  EXPECT_EQ(Place(thrifty_, "cards", {Stake({"RED"}, 100)}), "OK");
}

TEST_F(HouseRestTest, AMalformedRequestGets400AndChangesNothing) {
  const std::string id = R"("requestId":"0a1b2c3d-0000-4000-8000-000000000000")";
  // The closing brace is left off on purpose: alone this is cut-off JSON, and the cases below add
  // a member and close it.
  const std::string sound = R"({"bets":[{"keys":["7"],"amount":5}],)" + id;
  // Besides wrong types, these cover invalid UTF-8, a body of a million characters, nesting
  // 100,000 deep and a number too large for a double. The last body gives the fields of the other
  // paths the wrong types.
  const std::string bodies[] = {
      "",
      "null",
      "[]",
      sound,
      sound + R"(,"x":")" + "\xff\"}",
      sound + R"(,"x":")" + std::string(1'000'000, 'a') + "\"}",
      sound + R"(,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
      R"({"bets":[{"keys":["7"],"amount":5}],"requestId":"1"})",
      R"({"bets":[{"keys":[7],"amount":5}],)" + id + "}",
      R"({"bets":[{"keys":["7"],"amount":"5"}],)" + id + "}",
      R"({"bets":[{"keys":["7"],"amount":1e999}],)" + id + "}",
      R"({"bets":[null],)" + id + "}",
      R"({"phone":5,"password":[],"pin":null,"amount":{},"ids":[1],"latitude":"north"})",
  };
  const std::string paths[] = {GamePath("digits", "bets"), "/auth/login", "/transfers", "/transfers/accept",
                               "/location"};
  // Even the bodies that are valid JSON fail on each path, since they lack or mistype what that
  // path needs.
  for (const std::string& path : paths) {
    for (const std::string& body : bodies) {
      EXPECT_EQ(Verdict(Ask(demo_, "POST", path, body)), "400 INVALID_REQUEST") << path << body.substr(0, 120);
    }
  }
  EXPECT_EQ(Balance(demo_), 100000);
  // Unknown members are ignored. The acceptance also shows that the refusals before it used up
  // neither this requestId nor the round.
  EXPECT_EQ(Verdict(Ask(demo_, "POST", paths[0], sound + R"(,"unknown":[{}]})")), "OK");
}

TEST_F(HouseRestTest, SentMoneyWaitsUntilItIsAcceptedDeclinedOrCancelled) {
  const std::string first = SendToThrifty(0.1), second = SendToThrifty(0.2);
  const std::string third = SendToThrifty(30), fourth = SendToThrifty(400);
  // Money leaves the sender when it is sent: 0.1 + 0.2 + 30 + 400 = 430.3, so 99569.7 remains.
  EXPECT_EQ(Balance(demo_), 99569.7);
  const Json lists = Get(thrifty_, "/transfers");
  EXPECT_EQ(lists["balance"], 100);
  EXPECT_EQ(lists["outgoing"], Json::array());
  EXPECT_EQ(lists["incoming"][0],
            (Json{{"id", fourth}, {"caption", "From Demo"}, {"amount", 400}, {"detail", "15 Jan, 08:00 UTC"}}));

  // As doubles 0.1 + 0.2 would print as 0.30000000000000004, so the exact 0.3 needs sums in whole
  // cents.
  EXPECT_EQ(Post(thrifty_, "/transfers/accept", {{"ids", {first, second}}}).Body, R"({"amount":0.3,"balance":100.3})");
  EXPECT_EQ(Settle(thrifty_, "decline", {third}), "OK");
  EXPECT_EQ(Settle(demo_, "cancel", {fourth}), "OK");
  // The declined 30 and the cancelled 400 go back to the sender: 99569.7 + 430 = 99999.7.
  EXPECT_EQ(Balance(demo_), 99999.7);
  EXPECT_EQ(Balance(thrifty_), 100.3);
  EXPECT_EQ(Get(thrifty_, "/transfers")["incoming"], Json::array());
}

TEST_F(HouseRestTest, RefusedTransfersAndActionsMoveNoMoney) {
  EXPECT_EQ(Send("+0087654321", 5, "1357"), "400 WRONG_PIN");
  EXPECT_EQ(Send("+0011111111", 5), "400 UNKNOWN_RECIPIENT");
  // This is the sender's own phone; nobody can send money to themselves.
  EXPECT_EQ(Send("+0012345678", 5), "400 INVALID_REQUEST");
  EXPECT_EQ(Send("+0087654321", -5), "400 INVALID_REQUEST");
  EXPECT_EQ(Send("+0087654321", 100000.01), "400 INSUFFICIENT_BALANCE");

  const std::string gone = SendToThrifty(1), id = SendToThrifty(10);
  ASSERT_EQ(Settle(demo_, "cancel", {gone}), "OK");
  // The sender may not accept or decline and the receiver may not cancel. A list fails as a whole
  // if it is empty, names a transfer twice or holds one that is already settled.
  for (const std::string& verdict :
       {Settle(demo_, "accept", {id}), Settle(demo_, "decline", {id}), Settle(thrifty_, "cancel", {id}),
        Settle(thrifty_, "accept", {id, id}), Settle(thrifty_, "accept", {id, gone}), Settle(thrifty_, "accept", {})}) {
    EXPECT_EQ(verdict, "400 INVALID_REQUEST");
  }
  // The cancelled 1 came back and the 10 is still waiting, hence 99990.
  EXPECT_EQ(Balance(demo_), 99990);
  EXPECT_EQ(Balance(thrifty_), 100);
}

TEST(HouseAccountsTest, AnUnsoundFileIsRefused) {
  const Json sound{{"phone", "11112222"}, {"password", "p"}, {"pin", "1"}, {"name", "N"}, {"balance", 0.07}};
  // Balances are held in whole cents, so 0.07 is read as 7.
  EXPECT_EQ(ParseAccounts(Json::array({sound}).dump()).at(0).Balance, 7);
  // Two accounts with the same phone are refused, though each is sound by itself.
  EXPECT_ANY_THROW(ParseAccounts(Json::array({sound, sound}).dump()));
  for (const Json& change : {Json{{"phone", "1234"}}, Json{{"balance", -1}}, Json{{"pin", nullptr}}}) {
    Json account = sound;
    // In a merge patch null removes the member, so the last change tests an account with no pin at
    // all.
    account.merge_patch(change);
    EXPECT_ANY_THROW(ParseAccounts(Json::array({account}).dump())) << change;
  }
}

}  // namespace
}  // namespace baize::house
