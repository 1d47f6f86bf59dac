/*
 * Joins a client's socket to a server's Peer through a shared Link, with each step delayed on the
 * virtual clock. Frames from either side pass through Carry and Arrive; what the client should
 * hear lands in the link's inbox, which it empties with NextEvent. The server's frames move only
 * when Pump is called.
 */
#include "sim/ports/virtual_web_sockets.h"

#include <deque>
#include <utility>

namespace baize {

// Shared by the client's end, the list of open connections and scheduled actions, so it outlives
// whichever goes first.
struct VirtualWebSockets::Link {
  std::unique_ptr<Peer> ServerEnd;
  std::deque<WebSocketEvent> Inbox;
  bool Closed = false;

  void Tell(WebSocketEvent::Kind what, std::string data = {}) {
    // Closed is the last event a client gets; later frames and second closings are dropped.
    if (Closed) return;
    Inbox.push_back({what, std::move(data)});
    Closed = what == WebSocketEvent::Kind::Closed;
  }
};

class VirtualWebSockets::ClientEnd : public WebSocket {
 public:
  ClientEnd(VirtualWebSockets& network, LinkPtr link) : network_(network), link_(std::move(link)) {}

  ~ClientEnd() override {
    // Captures the network and the link rather than this, because the client's end is gone when
    // the action runs.
    network_.clock_.After(network_.LatencySeconds, [&network = network_, link = link_] { network.HangUp(link, {}); });
  }

  void Send(std::string_view text) override {
    // Text sent before the server has accepted, or after it has hung up, is dropped.
    if (link_->ServerEnd) network_.Carry(link_, SocketFrame::Direction::ToServer, std::string(text));
  }

  std::optional<WebSocketEvent> NextEvent() override {
    if (link_->Inbox.empty()) return std::nullopt;
    WebSocketEvent event = std::move(link_->Inbox.front());
    link_->Inbox.pop_front();
    return event;
  }

 private:
  VirtualWebSockets& network_;
  LinkPtr link_;
};

std::unique_ptr<WebSocket> VirtualWebSockets::Open(const std::string& url) {
  Attempts.push_back(url);
  const auto link = std::make_shared<Link>();
  clock_.After(LatencySeconds, [this, link, url] { Accept(link, url); });
  return std::make_unique<ClientEnd>(*this, link);
}

void VirtualWebSockets::Pump() {
  // A copy, because connections may end along the way.
  for (const LinkPtr& link : std::vector(links_)) {
    if (!link->ServerEnd) continue;
    for (std::string& text : link->ServerEnd->TakeFrames()) {
      Carry(link, SocketFrame::Direction::ToClient, std::move(text));
    }
    // Comes after the frames, so at equal delay the server's last words arrive before the closing.
    // The end is tested again because Intercept may have broken the connection.
    if (link->ServerEnd && !link->ServerEnd->IsOpen()) HangUp(link, "The server closed the connection");
  }
}

void VirtualWebSockets::SendToClient(const std::string& text) {
  for (const LinkPtr& link : std::vector(links_)) Carry(link, SocketFrame::Direction::ToClient, text);
}

void VirtualWebSockets::Kill() {
  // Closes at once, without latency, so frames under way find the link closed. An attempt not yet
  // accepted is not in the list and goes on.
  for (const LinkPtr& link : std::exchange(links_, {})) {
    link->ServerEnd.reset();
    link->Tell(WebSocketEvent::Kind::Closed, "The connection was lost");
  }
}

void VirtualWebSockets::Accept(const LinkPtr& link, const std::string& url) {
  if (Server) link->ServerEnd = Server(url);
  if (!link->ServerEnd) return HangUp(link, "The connection was refused");
  links_.push_back(link);
  // With a latency of 0.05 s, the server accepts at 0.05 s and the client hears of it at 0.1 s.
  clock_.After(LatencySeconds, [link] { link->Tell(WebSocketEvent::Kind::Opened); });
}

void VirtualWebSockets::Carry(const LinkPtr& link, SocketFrame::Direction way, std::string text) {
  SocketFrame frame{way, std::move(text), LatencySeconds};
  if (Intercept) Intercept(frame);
  for (int copy = 0; copy < frame.Copies; ++copy) {
    clock_.After(frame.Seconds, [this, link, frame] { Arrive(*link, frame); });
  }
}

void VirtualWebSockets::Arrive(Link& link, const SocketFrame& frame) {
  if (frame.Way == SocketFrame::Direction::ToClient) {
    link.Tell(WebSocketEvent::Kind::Text, frame.Text);
  } else if (link.ServerEnd) {
    Delivered.push_back(frame.Text);
    link.ServerEnd->Receive(frame.Text);
  }
}

void VirtualWebSockets::HangUp(const LinkPtr& link, std::string reason) {
  link->ServerEnd.reset();
  std::erase(links_, link);
  clock_.After(LatencySeconds,
               [link, reason = std::move(reason)] { link->Tell(WebSocketEvent::Kind::Closed, reason); });
}

}  // namespace baize
