/*
 * Clicks through from the lobby to a table and back, and waits for the scene to change after each
 * click. The ways of opening a table differ in who judges a late arrival: one leaves it to the
 * shared scene wait, another hands the caller a bool.
 */
#include "runner/navigation.h"

#include "engine/scene/scenes.h"
#include "runner/checks/waits.h"
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "screens/lobby/lobby_names.h"
#include "session/scene_names.h"
#include "tables/common/table_names.h"

namespace baize::runner {
namespace {

Routine ArriveInLobbyRoutine(double pause) {
  co_await WaitForSceneRoutine(kLobbyScene, 10);
  co_await Seconds(pause);
}

}  // namespace

void ClickTile(std::string_view tile_name) { ClickObject(FindTransform(tile_name, kTileContainerName), tile_name); }

Routine OpenTableRoutine(const GameTestCase& table, double seconds, double pause) {
  ClickTile(table.TileName);
  co_await WaitForSceneRoutine(table.SceneName, seconds);
  co_await Seconds(pause);
}

RoutineOf<bool> ArriveAtTableRoutine(const GameTestCase& table, double real_seconds) {
  ClickTile(table.TileName);
  // The condition refers to the caller's table, which must stay alive until this routine ends.
  // Real time keeps the limit independent of the game's own clock.
  Wait scene([&table] { return Scenes::ActiveName() == table.SceneName; }, real_seconds, TimeBase::Real);
  const bool arrived = co_await scene;
  co_await NextFrame();
  co_return arrived;
}

// Starts with a trip back when the lobby is not showing, since the tile is looked up there.
Routine EnterGameRoutine(const GameTestCase& table) {
  if (Scenes::ActiveName() != kLobbyScene) co_await ReturnToLobbyRoutine();
  const bool arrived = co_await ArriveAtTableRoutine(table, 25);
  if (!arrived) co_return LogFail("{}: the table did not open", table.Label);
  co_await Seconds(2.5);
}

Routine ReturnToLobbyRoutine() {
  // Without a back button nothing is clicked, and the routine just waits for the lobby.
  if (const Ref<Button> back = GetMember(&GameView::BackButton)) ClickObject(back, "back");
  co_await ArriveInLobbyRoutine(1);
}

Routine LeaveViaButtonRoutine(double pause) {
  ClickByName(kBackButtonName);
  co_await ArriveInLobbyRoutine(pause);
}

void LogLobbySummary() { Log("The lobby shows a balance of {}", GetTextOf(kLobbyBalanceName)); }

}  // namespace baize::runner
