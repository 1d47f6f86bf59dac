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

}  // namespace

Engine::Engine(Ports ports, std::vector<std::string> arguments) : ports_(ports), arguments_(std::move(arguments)) {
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
  for (const auto& step : std::exchange(load_steps_, {})) RunGuarded(step);
  RunGuarded([&] { ports_.Http.Poll(); });
  State<EventSystem>().ProcessInput();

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
  Canvas::Compose(frame);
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
