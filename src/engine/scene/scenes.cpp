/*
 * Keeps the scene builders by name and at most one pending request. Load and LoadAsync only record
 * what is wanted; ChangeIfDue later destroys the old scene, runs the builder, wakes and starts the
 * components, and then reports the arrival.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/stage.h"

namespace baize {
namespace {

struct Request {
  std::string Name;
  std::uint64_t DueFrame = 0;
};

struct SceneState {
  std::map<std::string, std::function<void()>, std::less<>> Builders;
  std::string Active;
  std::optional<Request> Next;
  Task<std::string> Arrival;
  Event<const std::string&> Loaded;
};

Task<std::string> RequestScene(std::string_view name, int frames_from_now) {
  SceneState& state = AppState<SceneState>();
  if (!state.Builders.contains(name)) throw std::invalid_argument(fmt::format("There is no scene called {}", name));
  // Overwrites an earlier request but keeps Arrival, so earlier callers wait for whichever scene
  // loads in the end.
  state.Next = Request{std::string(name), Time::FrameCount() + frames_from_now};
  return state.Arrival;
}

}  // namespace

void Scenes::Register(std::string_view name, std::function<void()> build) {
  AppState<SceneState>().Builders[std::string(name)] = std::move(build);
}

void Scenes::Load(std::string_view name) { RequestScene(name, 0); }

// Asked for in frame 10, the change falls due in frame 12.
Task<std::string> Scenes::LoadAsync(std::string_view name) { return RequestScene(name, 2); }

const std::string& Scenes::ActiveName() { return AppState<SceneState>().Active; }

Event<const std::string&>& Scenes::Loaded() { return AppState<SceneState>().Loaded; }

void Scenes::ChangeIfDue() {
  SceneState& state = AppState<SceneState>();
  if (!state.Next || state.Next->DueFrame > Time::FrameCount()) return;
  // Request and task are both taken out before the build, so a builder or Loaded handler that asks
  // for another scene leaves a new request for a later call.
  const Request request = *std::exchange(state.Next, std::nullopt);
  const Task<std::string> arrival = std::exchange(state.Arrival, {});

  Stage& stage = AppState<Stage>();
  stage.DestroyScene();
  state.Active = request.Name;
  RunGuarded(state.Builders.at(request.Name));
  stage.WakeAndStart();
  state.Loaded.Raise(request.Name);
  arrival.Succeed(request.Name);
}

}  // namespace baize
