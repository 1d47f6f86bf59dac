// The server's side of one Socket.IO 5 connection over Engine.IO 4, as text frames and apart from any transport.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/house/house.h"

namespace baize::house {

class SocketSession {
 public:
  // Whether a WebSocket request for this path and query is one for us.
  static bool Serves(std::string_view target);

  explicit SocketSession(House& house);

  void Receive(std::string_view frame);
  // What there is to send by now. Call it often: it also keeps the time for pings and for the ends of rounds.
  std::vector<std::string> TakeFrames();
  // Once false, the transport sends the last frames and closes.
  bool IsOpen() const { return open_; }

 private:
  void Dispatch(std::string_view frame);
  void Connect(std::string_view auth);
  void HandleEvent(std::string_view packet);
  void Disconnect();
  void KeepAlive();
  void AnnounceRoundEnd();

  House& house_;
  std::vector<std::string> outbox_;
  bool open_ = true;
  std::int64_t next_ping_ms_;
  bool awaiting_pong_ = false;

  // Empty until the client has connected, and until it has joined a room.
  std::string token_;
  std::string room_;
  std::int64_t running_round_ = 0;
};

}  // namespace baize::house
