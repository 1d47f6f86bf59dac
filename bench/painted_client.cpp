/*
 * Plays the client by clicks and typed text, and records how long each frame takes. The
 * constructor hooks a viewer into the display before the launch, then signs in with the first
 * default account and stops in the lobby. From there Open and ReturnToLobby move between scenes,
 * while Time empties the shared list of timings, plays its action and hands back what the viewer
 * added.
 */
#include "bench/painted_client.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "screens/login/login_names.h"
#include "session/scene_names.h"
#include "tables/common/table_names.h"

namespace baize::bench {
namespace {

// Longer than any table's round.
constexpr double kPatienceSeconds = 120;

}  // namespace

Vec2 CenterOf(std::string_view node) {
  if (const Node* found = FindNode(node)) return found->WorldCenter();
  throw std::runtime_error(fmt::format("There is no {} in the scene {}", node, Scenes::ActiveName()));
}

PaintedClient::PaintedClient()
    : surface_(MakeHeadlessSurface(static_cast<int>(kCanvasSize.X), static_cast<int>(kCanvasSize.Y))) {
  Device.Display.Viewer = [this](const DrawList& frame) {
    const bool changed = surface_->Present(frame) > 0;
    // The lap is taken even for a frame that is not counted, or its time would be added to the
    // next frame that is.
    const double milliseconds = stopwatch_.Lap();
    if (changed || counted_ == Frames::All) timings_.push_back(milliseconds);
  };
  LaunchClient();
  AwaitScene(kLoginScene);
  RunSeconds(1);

  const house::Account account = house::DefaultAccounts().front();
  Click(CenterOf(kPhoneFieldName));
  Type(account.Phone);
  Click(CenterOf(kPasswordFieldName));
  Type(account.Password);
  Click(CenterOf(kLoginButtonName));
  AwaitScene(kLobbyScene);
  RunSeconds(1);
}

Timings PaintedClient::Time(const std::function<void()>& play, Frames counted) {
  counted_ = counted;
  timings_.clear();
  // Drops the time that has passed since the last frame, so that the first reading starts with the
  // play.
  stopwatch_.Lap();
  play();
  return timings_;
}

void PaintedClient::Await(std::string_view what, const std::function<bool()>& condition) {
  if (!RunUntil(condition, kPatienceSeconds)) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

void PaintedClient::AwaitPhase(RoundPhase phase) {
  const Ref<RoundController> table = FindComponent<RoundController>();
  Await("the next phase of the round", [&] { return table->Phase == phase; });
}

void PaintedClient::Open(const Table& table) {
  Click(CenterOf(table.Tile));
  AwaitScene(table.Scene);
}

void PaintedClient::ReturnToLobby() {
  const Node* back = FindNode(kBackButtonName);
  // Something may still lie over the button and would catch the click, so this waits until the
  // button is the first hit at its own centre.
  Await("the back button to be free", [&] { return Canvas::Raycast(CenterOf(kBackButtonName)).at(0) == back; });
  Click(CenterOf(kBackButtonName));
  AwaitScene(kLobbyScene);
}

void PaintedClient::AwaitScene(std::string_view name) {
  Await(name, [name] { return Scenes::ActiveName() == name; });
}

}  // namespace baize::bench
