// The client and the stand-in server in one process, on one virtual clock.
// Faults go in through Device.Http.Intercept and Device.WebSockets.Intercept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/house/house.h"
#include "sim/virtual_app.h"

namespace baize {

struct SimulatorOptions {
  // Decides everything that is left to chance, on the device and in the house.
  std::uint64_t Seed = 1;
  house::Outcomes Draws = house::Outcomes::Fixed;
  std::int64_t ServerStartMs = VirtualClock::kDefaultStartMs;
  // One way.
  double LatencySeconds = 0.02;
  std::vector<house::Account> Accounts = house::DefaultAccounts();
};

class Simulator : public VirtualApp {
 public:
  house::House House;

  explicit Simulator(SimulatorOptions options = {});
  ~Simulator();

  // Starts the whole client as its program does, in place of whatever was running.
  void LaunchClient(std::vector<std::string> switches = {});

  // The house's books, by the eight digits of a phone and the key of a game.
  double ServerBalance(std::string_view phone);
  double ServerWinnings(std::string_view phone, std::string_view game);
  // Every bet that it accepted, oldest first.
  std::vector<house::Bet> ServerBets(std::string_view phone, std::string_view game);

  // Runs until the game's round is next this old by the server's clock; 0 is the end of the running round.
  void RunToSecondOfRound(std::string_view game, double second);
};

}  // namespace baize
