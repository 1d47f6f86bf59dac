/*
 * Puts a client's engine and the house that serves it in one object, with no real network between
 * them. Requests and socket connections made on the virtual device come back here as plain calls
 * on the house, which tells the time from the same virtual clock. So server time moves only as
 * frames are run or stalled, and the balance, winnings and bet queries read the house directly,
 * without a request or latency.
 */
#include "sim/simulator.h"

#include <cmath>
#include <memory>
#include <utility>

#include "client/client.h"
#include "devserver/house/rest_api.h"
#include "devserver/house/socket_session.h"

namespace baize {
namespace {

// The path and the query. The house answers at every address.
std::string TargetOf(const std::string& url) {
  constexpr std::string_view kSchemeEnd = "://";
  const std::size_t scheme_end = url.find(kSchemeEnd);
  const std::size_t path = scheme_end == url.npos ? url.npos : url.find('/', scheme_end + kSchemeEnd.size());
  return path == url.npos ? "/" : url.substr(path);
}

HttpResponse AskHouse(house::House& house, const HttpRequest& request) {
  house::Request asked{.Method = request.Method, .Path = TargetOf(request.Url), .Body = request.Body.value_or("")};
  for (const auto& [name, value] : request.Headers) {
    if (name == "Authorization") asked.Authorization = value;
  }
  house::Reply reply = house::Answer(house, asked);
  return {reply.Status, std::move(reply.Body)};
}

class HousePeer : public VirtualWebSockets::Peer {
 public:
  explicit HousePeer(house::House& house) : session_(house) {}

  void Receive(std::string_view text) override { session_.Receive(text); }
  std::vector<std::string> TakeFrames() override { return session_.TakeFrames(); }
  bool IsOpen() const override { return session_.IsOpen(); }

 private:
  house::SocketSession session_;
};

// Called while House is being constructed, so the start time is set before the house can read it.
// The returned function keeps a reference to the clock, which lives in the base class and so
// outlives the house.
house::House::UnixClock StartServerClock(VirtualClock& clock, std::int64_t start_ms) {
  clock.StartUnixMs = static_cast<double>(start_ms);
  return [&clock] { return static_cast<std::int64_t>(clock.TrueUnixMs()); };
}

}  // namespace

Simulator::Simulator(SimulatorOptions options)
    : VirtualApp(options.Seed),
      House(StartServerClock(Device.Clock, options.ServerStartMs),
            {options.Draws, options.Seed, std::move(options.Accounts)}) {
  Device.Http.LatencySeconds = options.LatencySeconds;
  // Both handlers capture this, so the simulator has to stay where it was built.
  Device.Http.Server = [this](const HttpRequest& request) { return AskHouse(House, request); };
  Device.WebSockets.LatencySeconds = options.LatencySeconds;
  Device.WebSockets.Server = [this](const std::string& url) {
    return house::SocketSession::Serves(TargetOf(url)) ? std::make_unique<HousePeer>(House) : nullptr;
  };
}

// The client's last words may reach an interceptor that looks at the house.
Simulator::~Simulator() { Quit(); }

void Simulator::LaunchClient(std::vector<std::string> switches) { StartClient(Launch(std::move(switches))); }

double Simulator::ServerBalance(std::string_view phone) {
  return house::ToAmount(House.Accounts().AccountOf(phone).Balance);
}

double Simulator::ServerWinnings(std::string_view phone, std::string_view game) {
  return house::ToAmount(House.TableOf(game).WinningsOf(phone));
}

std::vector<house::Bet> Simulator::ServerBets(std::string_view phone, std::string_view game) {
  const auto bets = House.TableOf(game).BetsOf(phone);
  return {bets.begin(), bets.end()};
}

void Simulator::RunToSecondOfRound(std::string_view game, double second) {
  const house::Round round = House.TableOf(game).CurrentRound();
  const std::int64_t age_ms = std::llround(second * 1000);
  // With a round from 0 to 30000 ms and the time at 10000, second 12 is due at 12000, but second 5
  // has passed and is due at 35000. An age reached exactly now counts as passed, which is why 0
  // gives EndMs.
  const std::int64_t due_ms = age_ms + (round.StartMs + age_ms > House.NowMs() ? round.StartMs : round.EndMs);
  while (House.NowMs() < due_ms) RunFrames();
}

}  // namespace baize
