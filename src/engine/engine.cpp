#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ports/display_port.h"
#include "engine/ports/http_port.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace baize {
namespace {

Engine* current_engine = nullptr;

// Passes everything on to the real port, and counts the completions that it runs.
class CountingHttp final : public HttpPort {
 public:
  CountingHttp(HttpPort& port, std::shared_ptr<std::uint64_t> count) : port_(port), count_(std::move(count)) {}

  void Send(HttpRequest request, Completion completion) override {
    port_.Send(std::move(request), [count = count_, completion = std::move(completion)](auto response) {
      ++*count;
      completion(std::move(response));
    });
  }
  void Poll() override { port_.Poll(); }

 private:
  HttpPort& port_;
  // Shared, since a port may outlive the engine with completions still waiting.
  std::shared_ptr<std::uint64_t> count_;
};

Ports WithHttp(const Ports& ports, HttpPort& http) {
  return {ports.Clock,   ports.Device,  ports.Display,  http,        ports.Location,  ports.Log,
          ports.Painter, ports.Secrets, ports.Settings, ports.Sound, ports.WebSockets};
}

// What took the pointer in the last painting, while nothing has run since that could have changed the tree.
struct KeptTargets {
  std::vector<PointerTarget> Targets;
  bool Fresh = false;
};

}  // namespace

Engine::Engine(Ports ports, std::vector<std::string> arguments)
    : completions_(std::make_shared<std::uint64_t>(0)),
      http_(std::make_unique<CountingHttp>(ports.Http, completions_)),
      ports_(WithHttp(ports, *http_)),
      arguments_(std::move(arguments)) {
  if (current_engine) throw std::logic_error("Another engine is still running");
  current_engine = this;
}

Engine::~Engine() {
  State<Stage>().DestroyEverything();
  State<FiberScheduler>().StopAll();
  // Last made, first gone: a state may use those that it found when it was made.
  while (!states_.empty()) {
    const std::shared_ptr<void> state = std::move(states_.back());
    states_.pop_back();
    std::ranges::replace(slots_, state.get(), nullptr);
  }
  current_engine = nullptr;
}

Engine& Engine::Current() {
  if (!current_engine) throw std::logic_error("No engine is running");
  return *current_engine;
}

void Engine::AddLoadStep(std::function<void()> step) { load_steps_.push_back(std::move(step)); }

void Engine::RunFrame() {
  Time::BeginFrame();
  KeptTargets& kept = State<KeptTargets>();
  bool untouched = std::exchange(kept.Fresh, false) && load_steps_.empty();
  for (const auto& step : std::exchange(load_steps_, {})) RunGuarded(step);
  const std::uint64_t completions = *completions_;
  RunGuarded([&] { ports_.Http.Poll(); });
  untouched = untouched && *completions_ == completions;
  State<EventSystem>().ProcessInput(untouched ? &kept.Targets : nullptr);

  Stage& stage = State<Stage>();
  stage.WakeAndStart();
  stage.UpdateAll();
  State<FiberScheduler>().StepAll();
  Tween::StepAll();
  for (Skeleton* skeleton : FindComponents<Skeleton>(Search::IncludeInactive)) {
    RunGuarded([&] { skeleton->Advance(Time::Delta()); });
  }

  stage.DestroyDue();
  Scenes::ChangeIfDue();
  stage.WakeAndStart();
  Canvas::ForceUpdate();
  if (ports_.Display.IsShowing()) RunGuarded([&] { Paint(); });
}

void Engine::Paint() {
  // Kept from frame to frame for its memory's sake.
  DrawList& frame = State<DrawList>();
  frame.clear();
  KeptTargets& kept = State<KeptTargets>();
  Canvas::Compose(frame, kept.Targets);
  kept.Fresh = true;
  ports_.Display.Present(frame);
}

std::size_t Engine::NewSlot() {
  static std::size_t count = 0;
  return count++;
}

void Engine::Keep(std::size_t slot, std::shared_ptr<void> state) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = state.get();
  states_.push_back(std::move(state));
}

}  // namespace baize
