/*
 * Lays the lobby's tiles out in one row and wires those that stand for a game to the GameListPanel
 * on that row. A constant table describes each game; AddGameTile turns a line of it into a button
 * with texts, a hidden loading cover and an entry in the panel. The tiles without a game use the
 * same AddTile, but get neither an entry nor a click handler.
 */
#include "screens/lobby/game_tiles.h"

#include "engine/ui/button.h"
#include "look/art/surfaces.h"
#include "look/widgets/basics.h"
#include "screens/lobby/game_list_panel.h"
#include "screens/lobby/lobby_names.h"
#include "screens/lobby/tile_art.h"
#include "session/scene_names.h"

namespace baize {
namespace {

constexpr Rect kRowPlace{kScreenMargin, 264, kCanvasSize.X - 2 * kScreenMargin, kTileSize.Y};

// Draw is a function pointer, so the table can be constexpr and a picture is drawn when its tile
// is built.
struct GameTile {
  std::string_view Name;
  std::string_view EntryKey;
  std::string_view Scene;
  const char* Title;
  const char* Subtitle;
  Sprite (*Draw)();
};

// The order here is the order from left to right. A new game also needs its key in
// GameListPanel::EntryGameKeys, or its tile will never open.
constexpr GameTile kGameTiles[] = {
    {kRouletteTileName, kRouletteEntryKey, kRouletteScene, "Roulette", "Double-zero wheel", RouletteTileSprite},
    {kDigitTileName, kDigitEntryKey, kDigitScene, "Digits", "One wheel, ten digits", DigitTileSprite},
    {kNumberTileName, kNumberEntryKey, kNumberScene, "Numbers", "One, two or three digits", NumberTileSprite},
    {kCardTileName, kCardEntryKey, kCardScene, "Cards", "Rank, suit and colour", CardTileSprite},
};

// Centred across the tile, with one panel gap left free on either side.
constexpr Rect LineOfTile(float center_y, float height) {
  return Rect::Around({kTileSize.X / 2, center_y}, {kTileSize.X - 2 * kPanelGap, height});
}

Button& AddTile(Node& row, std::string_view name, Sprite picture) {
  // The position follows from the tiles already there: the third finds two children and starts two
  // widths and two gaps in. The row must therefore hold nothing but tiles.
  const float left = static_cast<float>(row.Children().size()) * (kTileSize.X + kPanelGap);
  Node& tile = AddImage(row, std::string(name), {left, 0, kTileSize.X, kTileSize.Y}, std::move(picture)).GetNode();
  return tile.Add<Button>();
}

// It shows for a few frames only, so it does not move.
Node& AddLoadingIndicator(Node& tile) {
  // It must be a direct child of the tile, because GameListPanel::FindContainer climbs from it to
  // the row.
  Node& indicator = tile.AddChild("Loading");
  indicator.Add<Image>(BoxSprite(kTileSize, kPanelRadius, {kScrim, kBrassLight, 2.5f}));
  AddLabel(indicator, "Label", LineOfTile(250, 60), "Opening…", SerifFont(44), kBrassLight);
  // OpenGameRoutine shows it again once the click has been accepted.
  indicator.SetActive(false);
  return indicator;
}

void AddGameTile(Node& row, GameListPanel& list, const GameTile& game) {
  Button& button = AddTile(row, game.Name, game.Draw());
  button.HoverVeil = kBrassLight.WithAlpha(0.08f);
  Node& tile = button.GetNode();
  AddLabel(tile, "Title", LineOfTile(582, 70), game.Title, SerifFont(60));
  AddLabel(tile, "Subtitle", LineOfTile(637, 30), game.Subtitle, kNoteFont, kMutedText);
  // The indicator is created here, after the title and subtitle, so that it covers them.
  list.Entries.push_back({std::string(game.EntryKey), std::string(game.Scene), AddLoadingIndicator(tile)});
  // The captured key is a view of a constant, so it stays valid for as long as the button lives.
  button.Clicked.Subscribe(list, [&list, key = game.EntryKey] { list.OnEntryClicked(key); });
}

void AddComingSoonTile(Node& row, std::string_view name) {
  // The tile still has a button, so clear veils and the plain arrow keep it from looking
  // clickable.
  Button& button = AddTile(row, name, ComingSoonTileSprite());
  button.HoverVeil = button.PressedVeil = kClear;
  button.HoverCursor = Cursor::Arrow;
  AddLabel(button.GetNode(), "Title", LineOfTile(599, 60), "Coming soon", SerifFont(44), kMutedText);
}

}  // namespace

void AddGameTiles(Node& canvas) {
  Node& row = canvas.AddChild(std::string(kTileContainerName), kRowPlace);
  GameListPanel& list = row.Add<GameListPanel>();
  for (const GameTile& game : kGameTiles) AddGameTile(row, list, game);
  for (const std::string_view name : kComingSoonTileNames) AddComingSoonTile(row, name);
}

}  // namespace baize
