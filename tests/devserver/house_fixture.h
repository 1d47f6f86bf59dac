// A house on a clock that the test sets, with both default accounts signed in. It is spoken to in JSON.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "devserver/house/rest_api.h"
#include "devserver/house/wire.h"

namespace baize::house {

// Time stands still until a test changes now_ms_, because the house reads its clock through a
// lambda over that field. Requests go straight to Answer, with no network between.
class HouseFixture : public testing::Test {
 protected:
  // Round 30,000,000 of the one-minute games begins.
  static constexpr std::int64_t kStartMs = 1'800'000'000'000;

  // An empty token leaves a bare "Bearer " header, which is how signing in is asked for.
  Reply Ask(const std::string& token, const std::string& method, const std::string& path, std::string body = {}) {
    return Answer(house_, {method, "/api" + path, "Bearer " + token, std::move(body)});
  }
  Json Get(const std::string& token, const std::string& path) { return Json::parse(Ask(token, "GET", path).Body); }
  Reply Post(const std::string& token, const std::string& path, const Json& body = Json::object()) {
    return Ask(token, "POST", path, body.dump());
  }

  // "OK", or the status and the code of the refusal.
  static std::string Verdict(const Reply& reply) {
    // A refusal must carry a JSON body with a string "code", or the parse throws and the test
    // fails.
    if (reply.Status == 200) return "OK";
    return fmt::format("{} {}", reply.Status, Json::parse(reply.Body).at("code").get<std::string>());
  }

  std::string SignIn(const std::string& phone) {
    return Json::parse(Post("", "/auth/login", {{"phone", phone}, {"password", "demo1234"}}).Body).at("token");
  }

  // Paths take the table's id, since the game's name in its place gets 404.
  std::string GamePath(const std::string& game, const std::string& action) {
    return "/games/" + house_.TableOf(game).Id() + "/" + action;
  }
  Json State(const std::string& game) { return Get(demo_, GamePath(game, "state")); }
  double Balance(const std::string& token) { return Get(token, "/me").at("balance"); }

  static Json Stake(const Keys& keys, double amount) { return {{"keys", keys}, {"amount", amount}}; }
  // The counter gives a fresh requestId per call, so sending a request again means keeping the
  // Json and posting it twice.
  Json Submission(const std::vector<Json>& stakes) {
    return {{"bets", stakes}, {"requestId", fmt::format("0a1b2c3d-0000-4000-8000-{:012}", ++submissions_)}};
  }
  std::string Place(const std::string& token, const std::string& game, const std::vector<Json>& stakes) {
    return Verdict(Post(token, GamePath(game, "bets"), Submission(stakes)));
  }

  std::int64_t now_ms_ = kStartMs;
  // The order of the fields matters: the clock must be set before the house reads it, and the
  // sign-ins below need a finished house.
  House house_{[this] { return now_ms_; }};
  std::string demo_ = SignIn("+0012345678");
  std::string thrifty_ = SignIn("+0087654321");
  int submissions_ = 0;
};

}  // namespace baize::house
