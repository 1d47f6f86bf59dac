/*
 * Drives a client through alternating storms of faults and calm spells until each game has had its
 * share of rounds. TapNetwork puts the books and the injector between client and house before the
 * client starts, and OnFrameRun, hooked to AfterFrame, checks the promises as frames pass. A check
 * that fails throws BrokenPromise out of the running frame, and Play catches it and returns it.
 */
#include "sim/faults/fault_run.h"

#include <utility>

namespace baize::faults {
namespace {

constexpr double kShortestStormSeconds = 20;
constexpr double kLongestStormSeconds = 250;

std::string Section(std::string_view title, const Tally& tally) {
  std::string text = fmt::format("{}:\n", title);
  for (const auto& [name, count] : tally) text += fmt::format("{:>9} {}\n", count, name);
  return text;
}

}  // namespace

FaultRun::FaultRun(std::uint64_t seed)
    : Simulator({.Seed = seed, .Draws = house::Outcomes::Random}), witness_(*this, seed), chance_(seed) {
  // Each game starts with an entry of 0, as GamesShortOf can only name games that are in the map.
  for (const house::Table& table : House.Tables()) rounds_by_game_[table.Rules().Key] = 0;
  TapNetwork();
  AfterFrame = [this] { OnFrameRun(); };
  LaunchClient();
}

void FaultRun::TapNetwork() {
  Device.Http.Server = [this, house = Device.Http.Server](const HttpRequest& request) {
    const std::optional<HttpResponse> reply = house(request);
    books_.Record(request, *reply);
    return reply;
  };
  Device.Http.Intercept = [this](HttpExchange& exchange) {
    // The injector goes first, so that single_posts_ watches the exchange with its faults already
    // in it.
    injector_.Disturb(exchange);
    single_posts_.Watch(exchange);
  };
  Device.WebSockets.Intercept = [this](SocketFrame& frame) { injector_.Disturb(frame); };
}

std::optional<BrokenPromise> FaultRun::Play(int rounds) {
  try {
    while (!GamesShortOf(rounds).empty()) {
      PlayStorm(rounds);
      PlayCalmSpell();
    }
    Quit();
    // Quitting may log an exception after the last frame's check, so the log is read once more.
    CheckNoException(Device.Log);
    return std::nullopt;
  } catch (const BrokenPromise& broken) {
    return broken;
  }
}

void FaultRun::PlayStorm(int rounds) {
  const double end = Device.Clock.SteadySeconds() + chance_.Between(kShortestStormSeconds, kLongestStormSeconds);
  books_.TopUp();
  injector_.StartStorm();
  for (auto games = GamesShortOf(rounds); !games.empty() && Device.Clock.SteadySeconds() < end;) {
    player_.Act(games);
    games = GamesShortOf(rounds);
    // Only the server's word gets a table out of this, and a player who played on would soon leave and cover it up.
    if (screen_.Table && screen_.Table->Phase == RoundPhase::AwaitingCollect && screen_.Table->Winnings <= 0) break;
  }
  injector_.EndStorm();
}

void FaultRun::PlayCalmSpell() {
  while (injector_.IsLingering()) RunFrames();
  recovery_.Check(chance_.Pick(rounds_by_game_).first);
  ++recoveries_;
  books_.ForgetThePast();
  // Nobody here reads the record of requests, and a long run would fill the memory with it.
  Device.Http.Delivered.clear();
}

void FaultRun::OnFrameRun() {
  CheckNoException(Device.Log);
  screen_.Follow();
  books_.FollowSession();
  single_posts_.Check();
  own_account_.Check();
  true_amounts_.Check();
  CountRound();
  // Comes last, so that the checks above judge the frame before new faults strike the device.
  injector_.DisturbDevice();
}

// A round counts when it ends while the player is at its table, and the table has opened.
void FaultRun::CountRound() {
  if (!screen_.Table || screen_.Table->Phase == RoundPhase::None) return;
  const std::string& game = screen_.Table->GameKey;
  const std::int64_t round = House.TableOf(game).CurrentRound().Number;
  const bool stayed = std::exchange(visit_, screen_.Visit) == screen_.Visit;
  // The exchange stands on the left so that round_ is updated even when the visit is new. Going
  // from round 41 to 42 within one visit counts one, while arriving from another table in round 42
  // only stores the number.
  if (std::exchange(round_, round) != round && stayed) ++rounds_by_game_[game];
}

std::vector<std::string> FaultRun::GamesShortOf(int rounds) const {
  std::vector<std::string> games;
  for (const auto& [game, played] : rounds_by_game_) {
    if (played < rounds) games.push_back(game);
  }
  return games;
}

std::string FaultRun::Report() const {
  Tally played = books_.Business();
  for (const auto& [game, rounds] : rounds_by_game_) played["rounds at " + game] = rounds;
  played["recoveries after a storm"] = recoveries_;
  return Section("Injected", injector_.Injected()) + Section("The player tried", player_.Moves()) +
         Section("Played", played);
}

}  // namespace baize::faults
