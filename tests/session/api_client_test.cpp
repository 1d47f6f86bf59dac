/*
 * Tests the API client at its edges: which address, headers and body go out, and how each kind of
 * reply turns into a record, an empty result or an error. Requests run as tasks that advance with
 * the engine's frames, so a helper has to run frames before a request can be inspected or its
 * outcome read. A missing reply stands for a broken connection and gives status 0.
 */
#include "session/api_client.h"

#include <gmock/gmock.h>

#include "session/game_session.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ApiClientTest : public EngineFixture {
 protected:
  Task<CollectResponse> AnsweredWith(std::optional<HttpResponse> reply) {
    Device.Http.Server = [reply](const HttpRequest&) { return reply; };
    const auto request = ApiClient::Post<CollectResponse>(CollectPath("g"));
    // The caller reads the outcome straight away, so the task must have finished before it is
    // returned.
    EXPECT_TRUE(RunUntil([&] { return request.IsCompleted(); }, 1));
    return request;
  }

  // The one request that is under way.
  HttpRequest TakeSent() {
    Device.Http.Server = [](const HttpRequest&) { return HttpResponse{204, ""}; };
    RunFrames();
    // Taking the whole record leaves it empty for the next call, and at(0) throws if nothing was
    // sent.
    return std::exchange(Device.Http.Delivered, {}).at(0);
  }
};

TEST_F(ApiClientTest, SendsOnlyTheHeadersThatApply) {
  ApiClient::SetBaseAddressOverride(" https://casino.example// ");
  ApiClient::Get<ProfileResponse>(kProfilePath);
  const HttpRequest get = TakeSent();
  // The override loses its spaces and trailing slashes before /api and the path are added.
  EXPECT_EQ(get.Url, "https://casino.example/api/me");
  EXPECT_FALSE(get.Body);
  // A GET without a session carries neither a content type nor an authorization header.
  EXPECT_THAT(get.Headers, ElementsAre(Pair("Accept", "application/json")));

  GameSession::SetToken("t0");
  ApiClient::Post<EmptyRequestBody>(kLogoutPath);
  const HttpRequest post = TakeSent();
  EXPECT_EQ(post.Body, "{}");
  EXPECT_EQ(post.TimeoutSeconds, 15);
  EXPECT_THAT(post.Headers, ElementsAre(Pair("Content-Type", "application/json"), Pair("Accept", "application/json"),
                                        Pair("Authorization", "Bearer t0")));
}

TEST_F(ApiClientTest, IgnoresABlankOverride) {
  const std::string built_in = ApiClient::BaseAddress();
  Device.Settings.Write("server_address", "  ");
  EXPECT_EQ(ApiClient::BaseAddress(), built_in);
}

TEST_F(ApiClientTest, TextsFromTheServerCannotReshapeARequest) {
  GameSession::SetToken("t\r\nX-Admin: 1");
  ApiClient::Get<GameState>(StatePath("../é ?#%"));
  const HttpRequest sent = TakeSent();
  // Even the dots are escaped, so the id remains a single path segment. The letter é becomes its
  // two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(sent.Url, ApiClient::ApiRoot() + "/games/%2E%2E%2F%C3%A9%20%3F%23%25/state");
  // A token with a line break in it is left out altogether, so Accept is the only header.
  EXPECT_THAT(sent.Headers, ElementsAre(Pair("Accept", testing::_)));
}

TEST_F(ApiClientTest, ASuccessGivesItsRecordOrNoneForAnEmptyBody) {
  EXPECT_EQ(AnsweredWith({{200, R"({"balance":12.5})"}}).Result().value().Balance, 12.5);
  const auto empty = AnsweredWith({{204, ""}});
  EXPECT_FALSE(empty.Error());
  // An empty body is a success without a record, so callers have to check for a result even when
  // there is no error.
  EXPECT_FALSE(empty.Result());
}

TEST_F(ApiClientTest, AFailureCarriesTheStatusTheMessageAndTheCode) {
  const struct {
    std::optional<HttpResponse> Reply;
    std::string_view Message;
    std::optional<std::string> Code;
  } cases[] = {
      {std::nullopt, kNetworkErrorMessage},
      {{{409, R"({"message":"Too late","code":"BETTING_CLOSED"})"}}, "Too late", "BETTING_CLOSED"},
      {{{400, R"({"code":"WRONG_PIN"})"}}, kGenericErrorMessage, "WRONG_PIN"},
      {{{400, R"({"message":""})"}}, ""},
      {{{400, R"({"message":["a"],"code":"X"})"}}, kGenericErrorMessage},
      {{{401, ""}}, kGenericErrorMessage},
      {{{302, "null"}}, kGenericErrorMessage},
      {{{500, "<html>"}}, kGenericErrorMessage},
  };
  for (const auto& [reply, message, code] : cases) {
    const auto request = AnsweredWith(reply);
    const auto* failure = request.ErrorAs<ApiException>();
    ASSERT_TRUE(failure) << message;
    EXPECT_EQ(failure->StatusCode, reply ? reply->Status : 0);
    EXPECT_EQ(failure->what(), message);
    EXPECT_EQ(failure->ErrorCode, code);
    EXPECT_EQ(FailedUnauthorized(request), failure->StatusCode == 401);
    EXPECT_EQ(FailureMessage(request, "fallback"), message.empty() ? "fallback" : message);
  }
  // One delivery for each case shows that no failure is retried by the client itself.
  EXPECT_EQ(Device.Http.Delivered.size(), std::size(cases));
}

TEST_F(ApiClientTest, WhatCannotBeReadOrWrittenFailsWithTheMappersError) {
  // The byte ff is not valid UTF-8, so the body cannot be written and the request fails before it
  // is sent.
  const auto unwritable = ApiClient::Post<TransferResponse>(kTransfersPath, TransferRequest{.Pin = "\xff"});
  EXPECT_TRUE(unwritable.ErrorAs<RecordError>());

  const auto unreadable = AnsweredWith({{200, "<html>"}});
  EXPECT_TRUE(unreadable.ErrorAs<RecordError>());
  EXPECT_EQ(FailureMessage(unreadable, "fallback"), "fallback");
  EXPECT_THAT(Device.Http.DeliveredTo("POST", kTransfersPath), testing::IsEmpty());
}

TEST_F(ApiClientTest, RequestIdsAreRandomUuids) {
  std::string previous;
  for (int i = 0; i < 50; ++i) {
    const std::string id = NewRequestId();
    // A random UUID has 4 as its version digit, and 8, 9, a or b at the start of its fourth group.
    // Fifty rounds make it unlikely that unset bits would match by chance.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(id, previous);
    previous = id;
  }
}

}  // namespace
}  // namespace baize
