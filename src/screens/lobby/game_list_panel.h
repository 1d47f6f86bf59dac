// Opens the table that a tile stands for, provided that the server has enabled its game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "session/records.h"

namespace baize {

struct GameEntry {
  // White space around it does not count.
  std::string Key;
  std::string SceneName;
  // A child of the entry's tile.
  Ref<Node> LoadingIndicator;
};

class GameListPanel final : public Component {
 public:
  // From an entry's key to GameConfig::Key.
  static const std::map<std::string_view, std::string_view> EntryGameKeys;

  std::vector<GameEntry> Entries;
  Ref<Node> LoadingObject;
  // A game is being opened. It is never cleared, because the scene is left.
  bool Busy = false;

  static bool IsGameEnabled(std::string_view entry_key);

  void Start() override { RefreshEntries(); }

  // Makes every tile clickable, and asks ahead for the states of the enabled games.
  void RefreshEntries();
  void OnEntryClicked(std::string_view entry_key);
  // The parent of the tiles, or null.
  Node* FindContainer() const;

 private:
  static std::optional<GameConfig> ConfigOf(std::string_view entry_key);

  Routine OpenGameRoutine(GameEntry entry);
};

}  // namespace baize
