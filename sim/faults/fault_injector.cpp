#include "sim/faults/fault_injector.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"

namespace baize::faults {
namespace {

constexpr double kHourMs = 3'600'000;
constexpr double kLongestOutageSeconds = 150;
constexpr double kLongestJamSeconds = 14;
// Longer than the client waits for a reply.
constexpr double kSilenceSeconds = 16;
// The client's longest wait before it tries the socket again.
constexpr double kReconnectSeconds = 6;

// An object without the expected members is not among these: by the contract it is a reply with default values.
constexpr const char* kGarbage[] = {
    "<html><body>Welcome to the hotel network</body></html>", "\xff\xfe\x01\x80", "null", "[]",
    R"({"balance": "lots", "token": 1, "round": 7})",
};

// Renames a member wherever it is, so that the client does not know it.
void Omit(std::string_view member, std::string& json) {
  const std::string name = fmt::format("\"{}\":", member);
  for (auto at = json.find(name); at != json.npos; at = json.find(name, at)) json[at + 1] = '_';
}

}  // namespace

FaultInjector::FaultInjector(Simulator& sim, Chance chance) : sim_(sim), chance_(chance) {
  auto& server = sim_.Device.WebSockets.Server;
  server = [this, house = server](const std::string& url) {
    return sim_.Device.Clock.SteadySeconds() < socket_refused_until_ ? nullptr : house(url);
  };
  SetClockWrong();
}

void FaultInjector::StartStorm() {
  storm_ = {.DelayPercent = chance_.Pick({5, 30, 60, 90}),
            .FailurePercent = chance_.Pick({0, 10, 20, 40}),
            .EventPercent = chance_.Pick({0, 15, 40, 80}),
            .SocketDeathsPerMinute = chance_.Pick({0.0, 0.3, 1.0, 8.0}),
            .StallsPerMinute = chance_.Pick({0.0, 0.3, 2.0}),
            .MishapsPerMinute = 0.03};
  ++injected_["storms"];
}

void FaultInjector::EndStorm() {
  storm_ = {};
  socket_refused_until_ = 0;
  Linger(kReconnectSeconds);
}

void FaultInjector::Disturb(HttpExchange& exchange) {
  if (chance_.Percent(storm_.DelayPercent)) Delay(exchange);
  if (chance_.Percent(storm_.FailurePercent)) Fail(exchange);
  if (storm_.DelayPercent > 0) Linger(exchange.RequestSeconds + exchange.ReplySeconds);
}

void FaultInjector::Delay(HttpExchange& exchange) {
  const bool on_the_way_there = chance_.OneIn(2);
  (on_the_way_there ? exchange.RequestSeconds : exchange.ReplySeconds) += SomeSeconds();
  ++injected_[on_the_way_there ? "requests delayed" : "replies delayed"];
}

void FaultInjector::Fail(HttpExchange& exchange) {
  if (exchange.Is("GET", "/state") && chance_.OneIn(10)) {
    return Spoil(exchange, "a state without a round", [](HttpResponse& reply) { Omit("round", reply.Body); });
  }
  // A 401 ends the visit to the table, so it is rarer than the rest.
  switch (chance_.OneIn(25) ? 0 : chance_.Count(1, 7)) {
    case 0:
      return Spoil(exchange, "401", [](HttpResponse& reply) { reply = {401, R"({"code": "UNAUTHORIZED"})"}; });
    case 1:
      return Spoil(exchange, "500", [](HttpResponse& reply) { reply = {500, "Internal Server Error"}; });
    case 2:
      return Spoil(exchange, "garbage", [body = chance_.Pick(kGarbage)](HttpResponse& reply) { reply = {200, body}; });
    case 3:
      return Spoil(exchange, "half a body", [](HttpResponse& reply) { reply.Body.resize(reply.Body.size() / 2); });
    case 4:
      return Spoil(exchange, "an empty body", [](HttpResponse& reply) { reply = {200, ""}; });
    case 5:
      exchange.Copies = 0;
      ++injected_["requests lost"];
      return;
    case 6:
      exchange.LoseReply();
      ++injected_["replies lost"];
      return;
    default:
      exchange.ReplySeconds += kSilenceSeconds;
      ++injected_["requests left to time out"];
  }
}

// The client cannot tell whether the house has acted on the request, and half of the time it has.
void FaultInjector::Spoil(HttpExchange& exchange, const std::string& answer, std::function<void(HttpResponse&)> spoil) {
  exchange.Copies = chance_.Count(0, 1);
  exchange.EditReply = [spoil = std::move(spoil)](std::optional<HttpResponse>& reply) {
    if (!reply) reply = HttpResponse{200, ""};
    spoil(*reply);
  };
  ++injected_["requests answered with " + answer];
}

void FaultInjector::Disturb(SocketFrame& frame) {
  if (!Contains(frame.Text, "\"round:")) return;
  const double now = sim_.Device.Clock.SteadySeconds();
  // A round's three events leave together, and on a real line what holds up the first holds up the others.
  if (now == jam_.Began) return HoldUp(frame, jam_.Seconds);
  if (!chance_.Percent(storm_.EventPercent)) return;
  switch (chance_.Count(1, 6)) {
    case 1:
      frame.Copies = 0;
      ++injected_["socket events dropped"];
      return;
    case 2:
      frame.Copies = 2;
      ++injected_["socket events doubled"];
      return;
    case 3:
      return Echo(frame);
    case 4:
      Omit("outcome", frame.Text);
      ++injected_["socket events without an outcome"];
      return;
    case 5:
      jam_ = {now, chance_.Between(0, kLongestJamSeconds)};
      return HoldUp(frame, jam_.Seconds);
    default:
      return HoldUp(frame, SomeSeconds());
  }
}

void FaultInjector::HoldUp(SocketFrame& frame, double seconds) {
  frame.Seconds += seconds;
  Linger(frame.Seconds);
  ++injected_["socket events late"];
}

void FaultInjector::Echo(const SocketFrame& frame) {
  const double seconds = SomeSeconds();
  sim_.Device.Clock.After(seconds, [this, text = frame.Text, connection = sim_.Device.WebSockets.Attempts.size()] {
    // A later connection may be another player's.
    if (connection == sim_.Device.WebSockets.Attempts.size()) sim_.Device.WebSockets.SendToClient(text);
  });
  Linger(seconds + frame.Seconds);
  ++injected_["socket events repeated later"];
}

void FaultInjector::DisturbDevice() {
  if (Happens(storm_.SocketDeathsPerMinute)) KillSocket();
  if (Happens(storm_.MishapsPerMinute)) SetClockWrong();
  if (Happens(storm_.MishapsPerMinute)) {
    sim_.House.Accounts().SignOutEveryone();
    ++injected_["sessions ended by the server"];
  }
  if (Happens(storm_.StallsPerMinute)) {
    sim_.Stall(SomeSeconds());
    ++injected_["stalls"];
  }
}

void FaultInjector::KillSocket() {
  if (sim_.Device.WebSockets.OpenConnections() == 0) return;
  sim_.Device.WebSockets.Kill();
  ++injected_["socket deaths"];
  if (!chance_.OneIn(8)) return;
  socket_refused_until_ = sim_.Device.Clock.SteadySeconds() + chance_.Between(0, kLongestOutageSeconds);
  ++injected_["socket outages"];
}

void FaultInjector::SetClockWrong() {
  sim_.Device.Clock.DeviceErrorMs = chance_.Between(-12, 12) * kHourMs;
  ++injected_["clocks set hours off"];
}

// Mostly within the client's patience, and now and then beyond a whole round.
double FaultInjector::SomeSeconds() {
  return chance_.Between(0, chance_.OneIn(30) ? 100 : chance_.Pick({1.0, 4.0, 8.0, 16.0}));
}

bool FaultInjector::Happens(double times_per_minute) {
  constexpr double kFramesPerMinute = 60 * Simulator::kFramesPerSecond;
  return times_per_minute > 0 && chance_.OneIn(static_cast<int>(kFramesPerMinute / times_per_minute));
}

void FaultInjector::Linger(double seconds) {
  lingers_until_ = std::max(lingers_until_, sim_.Device.Clock.SteadySeconds() + seconds);
}

}  // namespace baize::faults
