// A Socket.IO connection over WebSocket that keeps itself up. It is polled, so it never calls back into its owner.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ports/web_socket_port.h"

namespace baize {

struct SocketIoPacket;

struct SocketIoOptions {
  // Sent with every handshake.
  std::map<std::string, std::string> Auth;
  // The wait before another attempt doubles from the first to the longest.
  double FirstDelaySeconds = 1;
  double LongestDelaySeconds = 5;
};

// Something that happened to the connection or came down it.
struct SocketIoNotice {
  enum class Kind { Connected, Disconnected, Error, ReconnectAttempt, Event };

  Kind What = Kind::Connected;
  // Why it disconnected, what the error was, the number of the attempt, or the name of the event.
  std::string Text;
  // The JSON of an event's first argument, unchecked; empty when it has none.
  std::string Argument;
};

class SocketIoClient final : public Object {
 public:
  // Starts to connect to an http or https address.
  SocketIoClient(std::string_view address, SocketIoOptions options);
  // Says goodbye and closes, without waiting.
  ~SocketIoClient() override;

  bool IsConnected() const { return phase_ == Phase::Connected; }

  // Dropped while not connected. An empty argument stands for none.
  void Emit(std::string_view name, std::string_view argument_json = {});

  // Call it every frame. Gives what has happened since the last call, oldest first.
  std::vector<SocketIoNotice> Poll();

 private:
  enum class Phase { AwaitingOpen, AwaitingConnect, Connected, WaitingToRetry, GivenUp };

  void OpenLink();
  void Receive(const WebSocketEvent& event);
  void Handle(SocketIoPacket packet);
  void OnDeadline();
  void RetryLater(std::string reason);
  void CloseLink(Phase next, std::string reason);
  double NextDelay() const;

  std::string url_;
  SocketIoOptions options_;
  std::unique_ptr<WebSocket> link_;
  Phase phase_ = Phase::AwaitingOpen;
  // The real time at which the handshake has taken too long, the link counts as dead, or the next attempt is due.
  double deadline_ = 0;
  double longest_silence_ = 0;
  int attempts_ = 0;
  std::vector<SocketIoNotice> notices_;
};

}  // namespace baize
