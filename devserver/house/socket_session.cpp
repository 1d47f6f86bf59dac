/*
 * Speaks the server's half of a Socket.IO connection by queueing text frames in an outbox. Receive
 * takes the client's frames through Dispatch, which signs the client in by token, moves it between
 * rooms or closes the session. TakeFrames must be polled, since it notices ended rounds and due
 * pings before it hands over the queue. A client has to connect with a valid token before it may
 * send events, and joining a room decides which table's rounds it hears about.
 */
#include "devserver/house/socket_session.h"

#include <utility>

#include "devserver/house/refusal.h"
#include "devserver/house/wire.h"

namespace baize::house {
namespace {

constexpr std::int64_t kPingIntervalMs = 25'000;
constexpr std::int64_t kPingTimeoutMs = 20'000;
constexpr int kMaxPayload = 100'000;

// The first digit is the Engine.IO packet; after a 4, the second is the Socket.IO packet inside it.
const std::string kOpen = "0";
const std::string kPing = "2";
const std::string kPong = "3";
const std::string kConnect = "40";
const std::string kDisconnect = "41";
const std::string kEvent = "42";
const std::string kConnectError = "44";

std::string EventFrame(const char* name, Json argument) {
  return kEvent + Json::array({name, std::move(argument)}).dump();
}

}  // namespace

bool SocketSession::Serves(std::string_view target) {
  constexpr std::string_view kPath = "/socket.io/?";
  if (!target.starts_with(kPath)) return false;
  // With an ampersand at both ends, each parameter can be matched whole and in any order: "EIO=40"
  // does not pass for "EIO=4".
  const std::string query = "&" + std::string(target.substr(kPath.size())) + "&";
  return query.find("&EIO=4&") != query.npos && query.find("&transport=websocket&") != query.npos;
}

SocketSession::SocketSession(House& house) : house_(house), next_ping_ms_(house.NowMs() + kPingIntervalMs) {
  const Json handshake{{"sid", house.NewId()},
                       {"upgrades", Json::array()},
                       {"pingInterval", kPingIntervalMs},
                       {"pingTimeout", kPingTimeoutMs},
                       {"maxPayload", kMaxPayload}};
  // The handshake is queued first, so it leaves before any other frame.
  outbox_.push_back(kOpen + handshake.dump());
}

void SocketSession::Receive(std::string_view frame) {
  if (!open_) return;
  // A round that ended before this frame came is announced to the room that the player was in then.
  AnnounceRoundEnd();
  try {
    Dispatch(frame);
  } catch (const Refusal&) {
    // A malformed frame closes the session without an error frame, but what is already queued can
    // still be taken.
    open_ = false;
  }
}

std::vector<std::string> SocketSession::TakeFrames() {
  if (open_) {
    AnnounceRoundEnd();
    // This may close the session, so ask IsOpen after taking the frames.
    KeepAlive();
  }
  return std::exchange(outbox_, {});
}

void SocketSession::Dispatch(std::string_view frame) {
  if (frame == kPong) {
    awaiting_pong_ = false;
    // The next ping is due 25 seconds after the pong, not after the previous ping.
    next_ping_ms_ = house_.NowMs() + kPingIntervalMs;
  } else if (frame.starts_with(kConnect)) {
    Connect(frame.substr(kConnect.size()));
  } else if (frame == kDisconnect) {
    // Leaves the connection itself open, so the client can connect again and pings go on.
    Disconnect();
  } else if (frame.starts_with(kEvent) && !token_.empty() && frame.size() <= kMaxPayload) {
    HandleEvent(frame.substr(kEvent.size()));
  } else {
    // The close packet, or one that has no place here.
    open_ = false;
  }
}

void SocketSession::Connect(std::string_view auth) {
  // A second connect starts afresh: the earlier token and room are gone even if the new token is
  // turned down.
  Disconnect();
  const Json credentials = auth.empty() ? Json::object() : ParseMessage(auth);
  const std::string token = credentials.contains("token") ? ReadText(credentials, "token") : std::string();
  if (house_.Accounts().Holder(token)) {
    token_ = token;
    outbox_.push_back(kConnect + Json{{"sid", house_.NewId()}}.dump());
  } else {
    // The session stays open after this, so the client may try another token.
    outbox_.push_back(kConnectError + Json{{"message", kUnauthorized.Code}}.dump());
  }
}

void SocketSession::HandleEvent(std::string_view packet) {
  const Json event = ParseMessage(packet);
  if (!event.is_array() || event.empty()) throw Refusal(kInvalidRequest, "An event needs a name.");
  if (event[0] == "room:leave") {
    room_.clear();
  } else if (event[0] == "room:join" && event.size() > 1) {
    const Table* table = house_.FindTableById(ReadText(event[1], "gameId"));
    // An unknown id leaves the player in no room.
    room_ = table ? table->Id() : std::string();
    // Starts from the running round, so that rounds which ended before the player joined are not
    // announced.
    if (table) running_round_ = table->CurrentRound().Number;
  }
}

void SocketSession::Disconnect() {
  token_.clear();
  room_.clear();
}

void SocketSession::KeepAlive() {
  const std::int64_t now_ms = house_.NowMs();
  if (now_ms < next_ping_ms_) return;
  if (!std::exchange(awaiting_pong_, true)) {
    outbox_.push_back(kPing);
    // From here until the pong, this holds the time when the ping was sent. A ping sent at 25,100
    // closes the session at 45,100 if no pong comes, and a late poll does not shorten the wait.
    next_ping_ms_ = now_ms;
  }
  if (now_ms >= next_ping_ms_ + kPingTimeoutMs) open_ = false;
}

void SocketSession::AnnounceRoundEnd() {
  if (room_.empty()) return;
  // A room is set only from a table's own id, and tables are never removed, so the lookup
  // succeeds.
  const Table& table = *house_.FindTableById(room_);
  if (table.CurrentRound().Number == running_round_) return;
  running_round_ = table.CurrentRound().Number;

  const Account* player = house_.Accounts().Holder(token_);
  if (!player) {
    outbox_.push_back(kDisconnect);
    return Disconnect();
  }

  // The round just before the running one. If several have ended since the last look, only this
  // one is announced, and the history shows the others.
  const PastRound& ended = table.History().front();
  const auto ending_with = [&](const char* name, Json value) {
    return Json{
        {"gameId", room_}, {"roundNumber", ended.Number}, {"outcome", OutcomeJson(ended.Result)}, {name, value}};
  };
  outbox_.push_back(EventFrame("round:result", ending_with("history", HistoryJson(table))));
  // A losing bet is announced too, with an amount of 0.
  if (const Bet* bet = table.BetIn(ended.Number, player->Phone)) {
    outbox_.push_back(EventFrame("round:payout", ending_with("amount", ToAmount(bet->Won))));
  }
  outbox_.push_back(EventFrame("round:started", RoundJson(table)));
}

}  // namespace baize::house
