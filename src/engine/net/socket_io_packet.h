// The text frames of Socket.IO 5 over Engine.IO 4, as far as a client of the main namespace needs them.
#pragma once

#include <string>
#include <string_view>

namespace baize {

struct SocketIoPacket {
  enum class Kind {
    // Damaged, or of no concern: another namespace, an acknowledgement, an event with binary attachments.
    Ignored,
    // The transport's packets.
    Open,
    Close,
    Ping,
    // The namespace's packets.
    Connect,
    ConnectError,
    Disconnect,
    Event,
  };

  Kind What = Kind::Ignored;
  // The name of an Event, or the server's reason for a ConnectError.
  std::string Text;
  // The JSON of an Event's first argument, unchecked; empty when it has none.
  std::string Argument;
  // From Open: the ping interval plus the ping time-out. A link that is silent for longer is dead.
  double LongestSilenceSeconds = 0;
};

SocketIoPacket ParseSocketIoPacket(std::string_view frame);

inline constexpr std::string_view kPongFrame = "3";
inline constexpr std::string_view kDisconnectFrame = "41";
std::string ConnectFrame(std::string_view auth_json);
// An empty argument stands for none.
std::string EventFrame(std::string_view name, std::string_view argument_json);

}  // namespace baize
