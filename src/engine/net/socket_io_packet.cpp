/*
 * Turns received frames into packets and builds the frames to send. ParseSocketIoPacket takes off
 * the transport's type, and for a message ParseMessage takes off the second type and the namespace
 * before a parser reads the rest. TakeType shortens the view it is given, so each step sees only
 * what is left. What does not fit comes back as a default packet, which is Ignored, so callers
 * have no errors to handle.
 */
#include "engine/net/socket_io_packet.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/net/json_text.h"

namespace baize {
namespace {

using Kind = SocketIoPacket::Kind;

// A packet's first character is its type.
char TakeType(std::string_view& packet) {
  // Matches no case in either switch, so an empty frame is ignored.
  if (packet.empty()) return '\0';
  const char type = packet.front();
  packet.remove_prefix(1);
  return type;
}

double NumberMember(std::string_view object, std::string_view name) {
  return ParseDouble(JsonMember(object, name).value_or("")).value_or(0);
}

SocketIoPacket ParseOpen(std::string_view handshake) {
  const double interval_ms = NumberMember(handshake, "pingInterval");
  const double timeout_ms = NumberMember(handshake, "pingTimeout");
  // A missing or unreadable number arrives as 0, and the longest silence needs both.
  if (interval_ms <= 0 || timeout_ms <= 0) return {};
  return {.What = Kind::Open, .LongestSilenceSeconds = (interval_ms + timeout_ms) / 1000};
}

SocketIoPacket ParseConnectError(std::string_view error) {
  const auto reason = JsonUnquote(JsonMember(error, "message").value_or(""));
  return {.What = Kind::ConnectError, .Text = std::string(reason.value_or(""))};
}

// From 12["move",{"x":1}] come the name move and the argument {"x":1}; later arguments are
// dropped. When the body is all digits the search finds nothing, and the minimum turns that into
// the full length, which leaves an empty body.
SocketIoPacket ParseEvent(std::string_view body) {
  // The digits in front ask for an acknowledgement, which this client never gives.
  body.remove_prefix(std::min(body.find_first_not_of("0123456789"), body.size()));
  const auto elements = JsonElements(body);
  const auto name = elements && !elements->empty() ? JsonUnquote(elements->front()) : std::nullopt;
  if (!name) return {};
  const std::string_view argument = elements->size() > 1 ? (*elements)[1] : "";
  return {.What = Kind::Event, .Text = std::string(*name), .Argument = std::string(argument)};
}

SocketIoPacket ParseMessage(std::string_view message) {
  const char type = TakeType(message);
  // The main namespace is usually left unnamed, but may be spelt out.
  if (message.starts_with("/,")) message.remove_prefix(2);
  // A slash that is still here begins the name of another namespace.
  if (message.starts_with('/')) return {};

  switch (type) {
    case '0':
      // Without a sid the reply is ignored, and the client's handshake deadline runs on.
      return JsonMember(message, "sid") ? SocketIoPacket{Kind::Connect} : SocketIoPacket{};
    case '1':
      return {Kind::Disconnect};
    case '2':
      return ParseEvent(message);
    case '4':
      return ParseConnectError(message);
    default:
      return {};
  }
}

}  // namespace

SocketIoPacket ParseSocketIoPacket(std::string_view frame) {
  switch (TakeType(frame)) {
    case '0':
      return ParseOpen(frame);
    case '1':
      return {Kind::Close};
    case '2':
      return {Kind::Ping};
    case '4':
      return ParseMessage(frame);
    default:
      return {};
  }
}

std::string ConnectFrame(std::string_view auth_json) { return fmt::format("40{}", auth_json); }

std::string EventFrame(std::string_view name, std::string_view argument_json) {
  // The name is quoted here, but the argument must already be JSON: move and {"x":1} give
  // 42["move",{"x":1}].
  return fmt::format("42[{}{}{}]", JsonQuote(name), argument_json.empty() ? "" : ",", argument_json);
}

}  // namespace baize
