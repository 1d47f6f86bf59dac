// WebSockets on the virtual clock, to a server in the same process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/web_socket_port.h"
#include "sim/ports/virtual_clock.h"

namespace baize {

// What will become of one text frame.
struct SocketFrame {
  enum class Direction { ToServer, ToClient };

  Direction Way = Direction::ToServer;
  std::string Text;
  // How long it travels. Later frames overtake one that is held up.
  double Seconds = 0;
  // How often it arrives; 0 drops it.
  int Copies = 1;
};

class VirtualWebSockets : public WebSocketPort {
 public:
  // The server's end of a connection.
  class Peer {
   public:
    virtual ~Peer() = default;

    virtual void Receive(std::string_view text) = 0;
    // Everything that it has to say since the last call.
    virtual std::vector<std::string> TakeFrames() = 0;
    virtual bool IsOpen() const = 0;
  };

  // Without a server, or without a peer from it, the connection is refused.
  std::function<std::unique_ptr<Peer>(const std::string& url)> Server;
  // Sees each frame as either side sends it.
  std::function<void(SocketFrame&)> Intercept;
  // One way.
  double LatencySeconds = 0;
  // Every URL that the client tried, and the frames that reached the server; oldest first.
  std::vector<std::string> Attempts;
  std::vector<std::string> Delivered;

  explicit VirtualWebSockets(VirtualClock& clock) : clock_(clock) {}

  std::unique_ptr<WebSocket> Open(const std::string& url) override;

  // Sends on what the server has to say.
  void Pump();
  // Sends a frame down every open connection, as if it came from the server.
  void SendToClient(const std::string& text);
  // Breaks every connection, and loses the frames that are under way.
  void Kill();
  int OpenConnections() const { return static_cast<int>(links_.size()); }

 private:
  struct Link;
  class ClientEnd;
  using LinkPtr = std::shared_ptr<Link>;

  void Accept(const LinkPtr& link, const std::string& url);
  void Carry(const LinkPtr& link, SocketFrame::Direction way, std::string text);
  void Arrive(Link& link, const SocketFrame& frame);
  void HangUp(const LinkPtr& link, std::string reason);

  VirtualClock& clock_;
  std::vector<LinkPtr> links_;
};

}  // namespace baize
