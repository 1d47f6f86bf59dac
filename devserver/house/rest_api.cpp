/*
 * Answers one request at a time with a status and a JSON body. Signing in stands apart, because
 * every other request goes through a Visit, which needs a token that already has a holder. The
 * Visit finds its player, parses the body, and then matches method and path to an action on the
 * bank or on a table. A Refusal thrown anywhere along that way ends up in Answer, which turns it
 * into the error reply.
 */
#include "devserver/house/rest_api.h"

#include "devserver/house/refusal.h"
#include "devserver/house/wire.h"

namespace baize::house {
namespace {

constexpr int kOk = 200;

Json ReadBody(const Request& request) {
  // Requests without a body, such as a GET, read as an empty object, so a missing member is
  // refused later, where it is needed.
  if (request.Body.empty()) return Json::object();
  Json body = ParseMessage(request.Body);
  // ParseMessage lets arrays through as well, so the object is demanded here.
  if (!body.is_object()) throw Refusal(kInvalidRequest, "The server expected a JSON object.");
  return body;
}

Json SignIn(House& house, const Json& body) {
  const std::string token = house.Accounts().SignIn(ReadText(body, "phone"), ReadText(body, "password"));
  return {{"token", token}, {"user", UserJson(*house.Accounts().Holder(token))}, {"games", GamesJson(house.Tables())}};
}

// One request of a player who is signed in.
class Visit {
 public:
  // Members are initialised in the order of their declaration: the token, then the player it
  // names, then the body. A request without a valid session is therefore refused as unauthorized
  // even when its body is malformed or its path unknown.
  Visit(House& house, const Request& request)
      : house_(house), request_(request), token_(BearerToken(request)), player_(Identify(house, token_)) {}

  Json Serve() {
    if (Is("GET", "/api/me")) return WithBalance({{"user", UserJson(player_)}, {"games", GamesJson(house_.Tables())}});
    if (Is("POST", "/api/auth/logout")) return SignOut();
    if (Is("POST", "/api/location")) return TakeLocation();
    if (Is("GET", "/api/transfers")) return TransfersJson(house_.Accounts(), player_);
    if (Is("POST", "/api/transfers")) return SendMoney();
    if (Is("POST", "/api/transfers/accept")) return Settle(TransferAction::Accept);
    if (Is("POST", "/api/transfers/decline")) return Settle(TransferAction::Decline);
    if (Is("POST", "/api/transfers/cancel")) return Settle(TransferAction::Cancel);
    // Tables() first ends the rounds that are over, so a bet or a collection meets the table as it
    // stands now.
    for (Table& table : house_.Tables()) {
      const std::string root = "/api/games/" + table.Id();
      if (Is("GET", root + "/state")) return StateJson(table, player_);
      if (Is("POST", root + "/bets")) return PlaceBets(table);
      if (Is("POST", root + "/collect")) return Collect(table);
    }
    throw Refusal(kNotFound, "The server does not offer that.");
  }

 private:
  static std::string BearerToken(const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    // The scheme is matched exactly, with its capital and its space. Anything else gives an empty
    // token.
    return request.Authorization.starts_with(kScheme) ? request.Authorization.substr(kScheme.size()) : std::string();
  }

  static Account& Identify(House& house, const std::string& token) {
    Account* player = house.Accounts().Holder(token);
    if (!player) throw Refusal(kUnauthorized, "Your session has ended. Please sign in again.");
    return *player;
  }

  bool Is(std::string_view method, std::string_view path) const {
    return request_.Method == method && request_.Path == path;
  }

  Json WithBalance(Json reply = Json::object()) const {
    // The balance is read at this moment, so callers must act first and build the reply
    // afterwards.
    reply["balance"] = ToAmount(player_.Balance);
    return reply;
  }

  Json SignOut() {
    house_.Accounts().SignOut(token_);
    return Json::object();
  }

  // The stand-in has no use for a location, and only checks its form.
  Json TakeLocation() const {
    for (const char* name : {"latitude", "longitude", "accuracy"}) ReadNumber(body_, name);
    return Json::object();
  }

  Json SendMoney() {
    const std::string phone = ReadText(body_, "phone");
    const std::string pin = ReadText(body_, "pin");
    // The amount is read before Send is entered, so a malformed one is refused without reaching
    // the bank.
    const Transfer& sent = house_.Accounts().Send(player_, phone, ReadTransferAmount(body_), pin, house_.NowMs());
    const std::string detail = "Waiting for " + sent.Recipient->Name + " to accept.";
    return WithBalance({{"detail", detail}, {"amount", ToAmount(sent.Amount)}});
  }

  Json Settle(TransferAction action) {
    const Cents sum = house_.Accounts().Settle(player_, action, ReadTexts(body_, "ids"));
    return WithBalance({{"amount", ToAmount(sum)}});
  }

  Json PlaceBets(Table& table) {
    const std::string request_id = ReadRequestId(body_);
    // A repeated request id with the same entries returns quietly, so a client may retry after a
    // lost reply.
    table.Place(player_, request_id, ReadEntries(body_));
    return WithBalance();
  }

  Json Collect(Table& table) {
    // Does nothing when no winnings wait, and the reply is then just the balance.
    table.Collect(player_);
    return WithBalance();
  }

  House& house_;
  const Request& request_;
  const std::string token_;
  Account& player_;
  const Json body_ = ReadBody(request_);
};

}  // namespace

Reply Answer(House& house, const Request& request) {
  try {
    const bool signs_in = request.Method == "POST" && request.Path == "/api/auth/login";
    const Json reply = signs_in ? SignIn(house, ReadBody(request)) : Visit(house, request).Serve();
    return {kOk, reply.dump()};
  } catch (const Refusal& refusal) {
    // Other exceptions pass through to the caller.
    return {refusal.Why.Status, Json{{"message", refusal.what()}, {"code", refusal.Why.Code}}.dump()};
  }
}

}  // namespace baize::house
