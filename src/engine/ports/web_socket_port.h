// Opens WebSocket connections. They are polled, so nothing ever calls back into their owner.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace baize {

struct WebSocketEvent {
  // Closed comes last, also for a connection that never opened.
  enum class Kind { Opened, Text, Binary, Closed };

  Kind What = Kind::Opened;
  // The message, or why the connection closed.
  std::string Data;
};

// Destroying it closes the connection without waiting; what was sent before is still handed to the network.
class WebSocket {
 public:
  virtual ~WebSocket() = default;

  virtual void Send(std::string_view text) = 0;
  virtual std::optional<WebSocketEvent> NextEvent() = 0;
};

class WebSocketPort {
 public:
  virtual ~WebSocketPort() = default;

  virtual std::unique_ptr<WebSocket> Open(const std::string& url) = 0;
};

}  // namespace baize
