/*
 * Exercises the lobby's game tiles from both sides: the taps that open a table, and the state
 * requests that go out ahead of them. The tests change the session's game list or the state cache,
 * clear the record of delivered requests, and then count what one action asked of the server.
 * Empty scenes take the place of the tables, so only the scene's name and the requests matter.
 */
#include "screens/lobby/game_list_panel.h"

#include "engine/ui/scroll_view.h"
#include "screens/lobby/lobby_names.h"
#include "session/game_session.h"
#include "session/game_state_cache.h"
#include "session/wire.h"
#include "tests/screens/lobby/lobby_fixture.h"

namespace baize {
namespace {

class GameListTest : public LobbyFixture {
 protected:
  // Empty scenes stand in for the tables.
  void StubTables() {
    for (const auto scene : {kRouletteScene, kDigitScene, kNumberScene, kCardScene}) Scenes::Register(scene, [] {});
  }
};

TEST_F(GameListTest, EachTileOpensItsTableWithTheStateAlreadyAskedFor) {
  const std::string_view tables[][3] = {{kRouletteTileName, kRouletteScene, kRouletteGameKey},
                                        {kDigitTileName, kDigitScene, kDigitsGameKey},
                                        {kNumberTileName, kNumberScene, kNumbersGameKey},
                                        {kCardTileName, kCardScene, kCardsGameKey}};
  for (const auto& [tile, scene, game] : tables) {
    SCOPED_TRACE(tile);
    EnterAs(kDemoPhone);
    StubTables();
    // The wait lets the states that the lobby fetched on entry grow old. Without it the tap could
    // reuse one, and no new request would be counted below.
    RunSeconds(3);
    Device.Http.Delivered.clear();
    Tap(tile);
    EXPECT_EQ(Scenes::ActiveName(), scene);
    EXPECT_EQ(Device.Http.DeliveredTo("GET", StatePath(GameSession::FindConfig(game)->Id)).size(), 1u);
    EXPECT_TRUE(GameSession::LobbyIntroDismissed());
  }
}

TEST_F(GameListTest, TheLobbyAsksAheadOnlyForEnabledGamesWhoseStateIsNotKept) {
  std::vector<GameConfig> games;
  for (const auto key : {kRouletteGameKey, kDigitsGameKey, kNumbersGameKey, kCardsGameKey}) {
    games.push_back(*GameSession::FindConfig(key));
  }
  // One game is disabled and another gets a cached state, so only games 0 and 3 should be asked
  // for when the lobby opens again.
  games[1].Enabled = false;
  GameSession::SetGames(games);
  // Once the lobby's own requests have been answered, and are no longer fresh.
  RunSeconds(3);
  GameStateCache::SetCached(games[2].Id, GameState{});
  Device.Http.Delivered.clear();
  OpenScene(kLobbyScene);
  for (const auto& [game, asked] : {std::pair(games[0], 1u), {games[1], 0u}, {games[2], 0u}, {games[3], 1u}}) {
    EXPECT_EQ(Device.Http.DeliveredTo("GET", StatePath(game.Id)).size(), asked) << game.Key;
  }
}

TEST_F(GameListTest, DisabledMissingAndComingGamesOpenNothing) {
  // The session now knows a single, disabled game, so the digit tile has no game at all, and the
  // last two tiles are placeholders.
  GameSession::SetGames({{.Id = "1", .Key = std::string(kRouletteGameKey), .Enabled = false}});
  for (const auto tile : {kRouletteTileName, kDigitTileName, kComingSoonTileNames[0], kComingSoonTileNames[1]}) {
    Tap(tile);
    ASSERT_EQ(Scenes::ActiveName(), kLobbyScene) << tile;
  }
  EXPECT_FALSE(GameSession::LobbyIntroDismissed());
}

TEST_F(GameListTest, OnlyTheFirstOfTwoQuickClicksCounts) {
  StubTables();
  GameListPanel& list = *FindComponent<GameListPanel>();
  // The spaces around the key must be trimmed for the entry to be found. The second click comes
  // before any frame has run, so the first has to lock the list at once.
  list.OnEntryClicked(" " + std::string(kDigitEntryKey) + " ");
  list.OnEntryClicked(kCardEntryKey);
  EXPECT_EQ(FindNode("Loading")->Parent()->Name, kDigitTileName);
  RunSeconds(0.25);
  EXPECT_EQ(Scenes::ActiveName(), kDigitScene);
}

TEST_F(GameListTest, WithoutIndicatorsTheTilesAreThoseOfAScrollView) {
  Node& panel = Node::Create("Panel");
  panel.Add<GameListPanel>();
  // The tile starts disabled and half transparent, so the checks pass only if the panel found it
  // through the scroll view's content and reset it.
  Node& tile = ScrollView::Create(panel, "View", {0, 0, 100, 100}).Content->AddChild("Tile");
  tile.Add<Button>().SetInteractable(false);
  tile.Add<CanvasGroup>().Alpha = 0.5f;
  RunFrames();
  EXPECT_TRUE(tile.Get<Button>()->IsInteractable());
  EXPECT_EQ(tile.Get<CanvasGroup>()->Alpha, 1);
}

}  // namespace
}  // namespace baize
