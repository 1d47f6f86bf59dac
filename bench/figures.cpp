#include "bench/figures.h"

#include <fmt/core.h>

#include <cstring>
#include <random>
#include <stdexcept>

#include "bench/painted_client.h"
#include "engine/scene/search.h"
#include "platform/os/memory_use.h"
#include "screens/lobby/lobby_names.h"
#include "session/scene_names.h"
#include "sim/scenario_run.h"
#include "tables/common/table_names.h"
#include "tables/roulette_card/roulette/roulette_names.h"

namespace baize::bench {
namespace {

constexpr Table kNumbers{kNumberTileName, kNumberScene};
constexpr Table kRoulette{kRouletteTileName, kRouletteScene};
constexpr Table kDigits{kDigitTileName, kDigitScene};
constexpr Table kCards{kCardTileName, kCardScene};
constexpr Table kTables[] = {kNumbers, kRoulette, kDigits, kCards};

constexpr std::string_view kOneDigitPanel = "OneDigitPanel";
constexpr std::string_view kTwoDigitPanel = "TwoDigitPanel";
constexpr std::string_view kThreeDigitPanel = "ThreeDigitPanel";
constexpr std::string_view kWholePageButton = "WholePage";
constexpr std::string_view kClosePanelButton = "PanelClose";
constexpr double kFocusSeconds = 0.25;
constexpr double kCollapseSeconds = 0.55;

// For what happens in one go, the figure is the median of this many tries, each with a client of its own.
constexpr int kTries = 5;

double MedianOfTries(double (*measure)(PaintedClient&)) {
  Timings tries;
  for (int i = 0; i < kTries; ++i) {
    PaintedClient client;
    tries.push_back(measure(client));
  }
  return Median(tries);
}

void SitDown(PaintedClient& client, const Table& table) {
  client.Open(table);
  client.AwaitPhase(RoundPhase::Betting);
  client.RunSeconds(1);
}

void ClickAndWatch(PaintedClient& client, std::string_view node, double seconds) {
  client.Click(CenterOf(node));
  client.RunSeconds(seconds);
}

void ExpectPendingStakes(std::size_t count) {
  if (FindComponent<BetBoard>()->GetPendingEntries().size() != count) throw std::runtime_error("A stake was refused");
}

double FrameCopy() {
  const auto pixels = static_cast<std::size_t>(kCanvasSize.X * kCanvasSize.Y);
  const std::vector<std::uint32_t> source(pixels, 1);
  std::vector<std::uint32_t> target(pixels);
  // The compiler would drop a copy that it could see to be useless.
  void* (*volatile copy)(void*, const void*, std::size_t) = std::memcpy;
  Timings timings(200);
  Stopwatch stopwatch;
  for (double& timing : timings) {
    copy(target.data(), source.data(), std::span(source).size_bytes());
    timing = stopwatch.Lap();
  }
  return Median(timings);
}

// A stake that waits to be confirmed makes the confirm button pulse. The pointer rests on the table.
double RestFrame() {
  PaintedClient client;
  SitDown(client, kNumbers);
  ClickAndWatch(client, kTwoDigitPanel, 1);
  ClickAndWatch(client, "TwoDigitPanel/Number_47", 1);
  ClickAndWatch(client, kClosePanelButton, 1);
  const Timings frames = client.Time([&] { client.RunSeconds(30); });
  ExpectPendingStakes(1);
  return Total(frames) / static_cast<double>(frames.size());
}

// A first round at the table, so that all that is rasterised on the way counts. The waits between motions do not.
Timings MotionFrames(const Table& table) {
  PaintedClient client;
  SitDown(client, table);
  Timings frames;
  const auto watch = [&](const std::function<void()>& motion) {
    std::ranges::copy(client.Time(motion, Frames::ThatChangeThePicture), std::back_inserter(frames));
  };

  if (table.Scene == kNumberScene) {
    for (const std::string_view panel : {kOneDigitPanel, kTwoDigitPanel, kThreeDigitPanel}) {
      watch([&] { ClickAndWatch(client, panel, kFocusSeconds); });
      if (panel == kThreeDigitPanel) ClickAndWatch(client, kWholePageButton, 1);
      watch([&] { ClickAndWatch(client, kClosePanelButton, kFocusSeconds); });
    }
  } else {
    if (table.Scene == kRouletteScene) watch([&] { ClickAndWatch(client, kCollapseButtonName, kCollapseSeconds); });
    client.Click(FindComponent<BetTarget>()->GetNode().WorldCenter());
  }
  ExpectPendingStakes(table.Scene == kNumberScene ? 100 : 1);
  client.Click(CenterOf(kConfirmButtonName));

  client.AwaitPhase(RoundPhase::Closed);
  const Ref<RoundController> round = FindComponent<RoundController>();
  watch([&] {
    client.AwaitPhase(RoundPhase::Revealing);
    client.Await("the end of the reveal", [&] { return round->Phase != RoundPhase::Revealing; });
    client.RunSeconds(kCollapseSeconds);
  });
  return frames;
}

double MotionFrame() {
  double worst = 0;
  for (const Table& table : kTables) {
    const Timings frames = MotionFrames(table);
    fmt::print(stderr, "  {}: {} frames in motion, median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.2f} ms\n",
               table.Scene, frames.size(), Median(frames), Percentile(frames, 99), Longest(frames));
    worst = std::max(worst, Percentile(frames, 99));
  }
  return worst;
}

// The first such press of a visit, on the enlarged panel. The stakes are placed as the button is let go.
double PagePress(PaintedClient& client) {
  SitDown(client, kNumbers);
  ClickAndWatch(client, kThreeDigitPanel, 1);
  const Vec2 button = CenterOf(kWholePageButton);
  client.Press(button);
  const Timings frames = client.Time([&] { client.Release(button); });
  ExpectPendingStakes(100);
  return Total(frames);
}

double NumberSceneLoad(PaintedClient& client) {
  SitDown(client, kNumbers);
  client.ReturnToLobby();
  client.RunSeconds(1);
  client.MovePointer(CenterOf(kNumbers.Tile));
  return Total(client.Time([&] { client.Open(kNumbers); }));
}

// Gives the longest frame on the way to the table and in the half second there.
double Visit(PaintedClient& client, const Table& table) {
  const Timings frames = client.Time([&] {
    client.Open(table);
    client.RunSeconds(0.5);
  });
  client.ReturnToLobby();
  client.RunSeconds(0.5);
  return Longest(frames);
}

// The peak is that of the whole process, so the figures taken before it can only raise it.
double PeakMemory() {
  const auto peak = [] { return static_cast<double>(PeakResidentBytes()) / (1 << 20); };
  PaintedClient client;
  for (const Table& table : kTables) {
    fmt::print(stderr, "  {}: longest frame of a first visit {:.0f} ms\n", table.Scene, Visit(client, table));
  }
  for (int visits = 2; visits <= 50; ++visits) {
    for (const Table& table : kTables) Visit(client, table);
    if (visits % 10 == 0) fmt::print(stderr, "  {:.1f} MB after {} visits to each table\n", peak(), visits);
  }
  return peak();
}

double SimulatorSpeedup() {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("baize-bench-{}", std::random_device()());
  Stopwatch stopwatch;
  ScenarioRun run(SetupOf("walkthrough"), folder);
  run.Device.Painter.SkipsCaptures = true;
  const std::vector<std::string> faults = run.PlayToEnd();
  const double real_seconds = stopwatch.Lap() / 1000;
  std::filesystem::remove_all(folder);
  if (!faults.empty()) throw std::runtime_error("The walkthrough failed: " + faults.front());
  return static_cast<double>(run.FramesRun()) / VirtualApp::kFramesPerSecond / real_seconds;
}

constexpr Figure kFigures[] = {
    {"frame_copy_ms", "ms", FrameCopy},
    {"rest_frame_ms", "ms", RestFrame},
    {"motion_frame_p99_ms", "ms", MotionFrame},
    {"page_press_ms", "ms", [] { return MedianOfTries(PagePress); }},
    {"number_scene_load_ms", "ms", [] { return MedianOfTries(NumberSceneLoad); }},
    {"peak_rss_mb", "MB", PeakMemory},
    {"sim_speedup", "x", SimulatorSpeedup},
};

}  // namespace

std::span<const Figure> AllFigures() { return kFigures; }

}  // namespace baize::bench
