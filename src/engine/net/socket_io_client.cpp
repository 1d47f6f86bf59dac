/*
 * Runs the connection as a state machine that, after the constructor's first OpenLink, moves only
 * inside Poll. Poll passes what has arrived through Receive to Handle, then calls OnDeadline if
 * the one deadline that the phases share has passed. A lost link or a failed handshake goes to
 * RetryLater, which sets a wait before the next OpenLink. A refusal or dismissal by the server
 * ends in GivenUp, which no step leaves. Notices gather along the way until Poll hands them over.
 */
#include "engine/net/socket_io_client.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/net/json_text.h"
#include "engine/net/socket_io_packet.h"
#include "engine/ports/device_port.h"

namespace baize {
namespace {

constexpr double kHandshakeSeconds = 20;
// Each wait is up to this much shorter or longer, so that the players of a restarted server do not all return at once.
constexpr double kJitter = 0.5;

// "http" becomes "ws", and with it "https" becomes "wss".
std::string SocketUrl(std::string_view address) {
  constexpr std::string_view kHttp = "http";
  std::string url = fmt::format("{}/socket.io/?EIO=4&transport=websocket", address);
  for (std::size_t i = 0; i < url.size() && url[i] != ':'; ++i) {
    url[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
  }
  return url.starts_with(kHttp) ? url.replace(0, kHttp.size(), "ws") : url;
}

std::string AuthJson(const std::map<std::string, std::string>& auth) {
  std::string members;
  for (const auto& [name, value] : auth) {
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", JsonQuote(name), JsonQuote(value));
  }
  // Doubled braces print as single ones, so an empty map gives {}.
  return fmt::format("{{{}}}", members);
}

}  // namespace

SocketIoClient::SocketIoClient(std::string_view address, SocketIoOptions options)
    : url_(SocketUrl(address)), options_(std::move(options)) {
  OpenLink();
}

SocketIoClient::~SocketIoClient() {
  if (IsConnected()) link_->Send(kDisconnectFrame);
}

void SocketIoClient::Emit(std::string_view name, std::string_view argument_json) {
  // A connected phase implies a link, because CloseLink drops the link and leaves the phase
  // together.
  if (IsConnected()) link_->Send(EventFrame(name, argument_json));
}

// The link is tested again before each event, since Receive may have dropped it.
std::vector<SocketIoNotice> SocketIoClient::Poll() {
  // What has arrived is read before the deadline is looked at: a slow frame of ours is not a dead link.
  while (const auto event = link_ ? link_->NextEvent() : std::nullopt) Receive(*event);
  // The old deadline still passes after giving up, and would otherwise bring on another attempt.
  if (phase_ != Phase::GivenUp && Time::RealNow() >= deadline_) OnDeadline();
  return std::exchange(notices_, {});
}

void SocketIoClient::OpenLink() {
  link_ = Platform().WebSockets.Open(url_);
  phase_ = Phase::AwaitingOpen;
  // This one span covers the whole handshake, as the step to AwaitingConnect does not extend it.
  deadline_ = Time::RealNow() + kHandshakeSeconds;
}

void SocketIoClient::Receive(const WebSocketEvent& event) {
  if (event.What == WebSocketEvent::Kind::Closed) RetryLater(event.Data);
  if (event.What == WebSocketEvent::Kind::Text) Handle(ParseSocketIoPacket(event.Data));
  // Any event counts as a sign of life, not just a ping. The phase is checked after handling, so
  // the packet that completes the handshake replaces its deadline, and the retry time set by a
  // closed link stays.
  if (IsConnected()) deadline_ = Time::RealNow() + longest_silence_;
}

void SocketIoClient::Handle(SocketIoPacket packet) {
  using Kind = SocketIoPacket::Kind;
  switch (packet.What) {
    case Kind::Open:
      if (phase_ != Phase::AwaitingOpen) break;
      phase_ = Phase::AwaitingConnect;
      longest_silence_ = packet.LongestSilenceSeconds;
      link_->Send(ConnectFrame(AuthJson(options_.Auth)));
      break;
    case Kind::Connect:
      if (phase_ != Phase::AwaitingConnect) break;
      phase_ = Phase::Connected;
      // Reset only here, so a server that opens links but never completes the handshake still
      // meets growing waits.
      attempts_ = 0;
      notices_.push_back({SocketIoNotice::Kind::Connected});
      break;
    case Kind::Event:
      if (!IsConnected()) break;
      notices_.push_back({SocketIoNotice::Kind::Event, std::move(packet.Text), std::move(packet.Argument)});
      break;
    case Kind::Ping:
      link_->Send(kPongFrame);
      break;
    case Kind::Close:
      RetryLater("the server closed the link");
      break;
    case Kind::ConnectError:
      CloseLink(Phase::GivenUp, fmt::format("refused by the server ({})", packet.Text));
      break;
    case Kind::Disconnect:
      CloseLink(Phase::GivenUp, "dismissed by the server");
      break;
    case Kind::Ignored:
      break;
  }
}

void SocketIoClient::OnDeadline() {
  if (phase_ == Phase::WaitingToRetry) {
    notices_.push_back({SocketIoNotice::Kind::ReconnectAttempt, std::to_string(++attempts_)});
    OpenLink();
  } else {
    RetryLater(IsConnected() ? "the server has fallen silent" : "the handshake took too long");
  }
}

void SocketIoClient::RetryLater(std::string reason) {
  CloseLink(Phase::WaitingToRetry, std::move(reason));
  deadline_ = Time::RealNow() + NextDelay();
}

void SocketIoClient::CloseLink(Phase next, std::string reason) {
  using Kind = SocketIoNotice::Kind;
  // Must come before the phase changes, which tells the loss of a working connection from a failed
  // attempt.
  notices_.push_back({IsConnected() ? Kind::Disconnected : Kind::Error, std::move(reason)});
  link_.reset();
  phase_ = next;
}

double SocketIoClient::NextDelay() const {
  const double longest = options_.LongestDelaySeconds;
  // With the default options the waits before jitter are 1, 2, 4 and then 5 seconds.
  const double delay = std::min(std::ldexp(options_.FirstDelaySeconds, attempts_), longest);
  // 32 random bits over 2^31 give 0 to just under 2, hence -1 to just under 1. A delay of 4 s
  // becomes 2 to 6 s, which the last line cuts to 5.
  const double minus_one_to_one = std::ldexp(Platform().Device.RandomBits(), -31) - 1;
  return std::min(delay * (1 + kJitter * minus_one_to_one), longest);
}

}  // namespace baize
