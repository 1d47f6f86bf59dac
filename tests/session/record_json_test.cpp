/*
 * Takes the session records through FromJson and ToJson and compares the outcome with literal
 * texts. Round trips cover the wire names, a second group covers what reading forgives, and the
 * rest expects RecordError for whatever could not be carried over exactly. No engine is needed.
 */
#include "session/record_json.h"

#include <gmock/gmock.h>

#include <limits>

#include "session/records.h"

namespace baize {
namespace {

// The text has to be exactly what ToJson would write, without spaces and with 10.0 rather than 10,
// because the two are compared character by character.
template <typename Record>
void ExpectKeepsEveryMember(std::string_view json) {
  EXPECT_EQ(ToJson(FromJson<Record>(json).value()), json);
}

// Members are written in alphabetical order. A misspelt wire name would come back with its default.
TEST(RecordJson, KnowsEveryMemberByItsWireName) {
  // The escaped quote and the two-byte letter show that strings survive in both directions.
  ExpectKeepsEveryMember<LoginRequestBody>(R"({"deviceId":"d","password":"p\"ß","phone":"+001"})");
  ExpectKeepsEveryMember<LoginResponse>(
      R"({"games":[{"bettingSeconds":50,"enabled":true,"id":"g","key":"cards","minBet":10.0}],"token":"t",)"
      R"("user":{"balance":1.5,"displayName":"Demo","id":"u"}})");
  ExpectKeepsEveryMember<GameState>(
      R"({"balance":1.5,"bets":[{"entries":[{"amount":2.5,"keys":["0","00"]}],"status":"active"}],)"
      R"("history":[{"outcome":{"cards":["3-C"],"colour":"red","count":2,"special":"left","suit":"H","value":"12"},)"
      R"("roundNumber":6}],"minStake":5.0,"round":{"closeMs":3,"endMs":1800000060000,"gameId":"g","roundNumber":7,)"
      R"("serverTimeMs":2,"startMs":1,"status":"betting"},)"
      R"("uncollectedWin":{"entries":[],"result":"12","roundNumber":6,"special":"left","suit":"H"},"winnings":9.0})");
  ExpectKeepsEveryMember<PlaceBetsRequest>(R"({"bets":[{"amount":0.1,"keys":["7"]}],"requestId":"r"})");
  ExpectKeepsEveryMember<TransferListsResponse>(
      R"({"balance":1.5,"incoming":[{"amount":2.5,"caption":"c","detail":"d","id":"i"}],"outgoing":[]})");
  ExpectKeepsEveryMember<TransferRequest>(R"({"amount":2.5,"phone":"+001","pin":"0012"})");
  ExpectKeepsEveryMember<TransferActionRequest>(R"({"ids":["a","b"]})");
}

TEST(RecordJson, KeepsDefaultsForWhatIsMissingOrNullAndSkipsWhatIsUnknown) {
  // The null card is left out of the list, the unknown member is skipped with all it contains, and
  // 7.0 is accepted for an integer because it is whole.
  const auto result = FromJson<RoundResult>(
      R"({"gameId":null,"roundNumber":7.0,"outcome":{"cards":[null,"3-C"]},"history":null,"new":[{"a":1}]})");
  EXPECT_EQ(result.value().GameId, "");
  EXPECT_EQ(result->RoundNumber, 7);
  EXPECT_EQ(result->Outcome.value().Count, 1);
  EXPECT_THAT(result->Outcome->Cards, testing::ElementsAre("3-C"));
  // A null history counts as absent, while an empty list, as in the next check, counts as present.
  EXPECT_FALSE(result->History);
  EXPECT_TRUE(FromJson<RoundResult>(R"({"history":[]})").value().History);
  EXPECT_FALSE(FromJson<RoundResult>("null"));
}

TEST(RecordJson, RefusesWhatItCannotReadFaithfully) {
  // The cases run from broken syntax over wrong types to values that do not fit: 1e999 overflows a
  // double, 9223372036854775808 is one more than a signed 64-bit integer holds, and 2147483648 one
  // more than a 32-bit one. The byte \xff is not UTF-8. The last text nests 100,000 arrays under
  // an unknown name, so skipping has to have a limit of depth too.
  const std::string cases[] = {
      "",
      "[]",
      R"({"balance":1)",
      R"({"balance":1} x)",
      R"({"balance":"1"})",
      R"({"balance":null})",
      R"({"balance":true})",
      R"({"balance":1e999})",
      R"({"round":[]})",
      R"({"history":{}})",
      R"({"history":[1]})",
      R"({"round":{"gameId":5}})",
      R"({"round":{"endMs":1.5}})",
      R"({"round":{"endMs":9223372036854775808}})",
      R"({"history":[{"outcome":{"count":2147483648}}]})",
      "{\"round\":{\"gameId\":\"\xff\"}}",
      R"({"new":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
  };
  // The text is cut for the failure message because the last case is over 200,000 characters long.
  for (const std::string& json : cases) EXPECT_THROW(FromJson<GameState>(json), RecordError) << json.substr(0, 60);
}

TEST(RecordJson, RefusesToWriteWhatJsonCannotSay) {
  EXPECT_THROW(ToJson(TransferRequest{.Amount = std::numeric_limits<double>::infinity()}), RecordError);
  EXPECT_THROW(ToJson(TransferRequest{.Pin = "\xff"}), RecordError);
}

TEST(RecordJson, KeepsSecretsOutOfItsErrors) {
  // The text breaks off inside the token, so an error that quoted its surroundings would show it.
  EXPECT_THAT([] { FromJson<LoginResponse>(R"({"token":"hush)"); },
              testing::ThrowsMessage<RecordError>(testing::Not(testing::HasSubstr("hush"))));
}

}  // namespace
}  // namespace baize
