#include "engine/engine.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ports/http_port.h"

namespace baize {
namespace {

Engine* current_engine = nullptr;

}  // namespace

Engine::Engine(Ports ports, std::vector<std::string> arguments) : ports_(ports), arguments_(std::move(arguments)) {
  if (current_engine) throw std::logic_error("Another engine is still running");
  current_engine = this;
}

Engine::~Engine() {
  while (!states_.empty()) states_.pop_back();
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
  ports_.Http.Poll();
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
