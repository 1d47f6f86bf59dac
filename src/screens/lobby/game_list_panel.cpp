/*
 * Decides which lobby entries can be opened and carries a click through to the scene of its table.
 * An entry's key is mapped to a game key, and the session's configuration for that key says
 * whether the game is enabled. RefreshEntries prepares the tiles and fetches states early;
 * OnEntryClicked looks the entry up and starts the routine that loads its scene. Busy is shared by
 * all clicks, so the first accepted one wins.
 */
#include "screens/lobby/game_list_panel.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "screens/lobby/lobby_names.h"
#include "session/game_session.h"
#include "session/game_state_cache.h"
#include "session/wire.h"

namespace baize {

const std::map<std::string_view, std::string_view> GameListPanel::EntryGameKeys = {
    {kRouletteEntryKey, kRouletteGameKey},
    {kCardEntryKey, kCardsGameKey},
    {kNumberEntryKey, kNumbersGameKey},
    {kDigitEntryKey, kDigitsGameKey},
};

bool GameListPanel::IsGameEnabled(std::string_view entry_key) {
  const auto config = ConfigOf(entry_key);
  return config && config->Enabled;
}

void GameListPanel::RefreshEntries() {
  // This comes before the container is looked for, so the loading object is hidden even when there
  // is no container.
  if (LoadingObject) LoadingObject->SetActive(false);
  const Node* container = FindContainer();
  if (!container) return;

  // Children without a button are passed over. Tiles that open no game have buttons too, and
  // become interactable like the rest.
  for (const auto& tile : container->Children()) {
    Button* button = tile->Get<Button>();
    if (!button) continue;
    button->SetInteractable(true);
    if (auto* group = tile->Get<CanvasGroup>()) group->Alpha = 1;
  }
  for (const GameEntry& entry : Entries) {
    if (!IsGameEnabled(entry.Key)) continue;
    // Reading Id straight from the result relies on the check above, which passes only if a
    // configuration was found.
    const std::string game_id = ConfigOf(entry.Key)->Id;
    if (!GameStateCache::GetCached(game_id)) GameStateCache::Prefetch(game_id);
  }
}

void GameListPanel::OnEntryClicked(std::string_view entry_key) {
  // Both sides are trimmed, so " card-table " finds "card-table". An unknown key or a disabled
  // game makes the click do nothing.
  const auto entry = std::ranges::find(Entries, Trim(entry_key), [](const GameEntry& each) { return Trim(each.Key); });
  if (entry != Entries.end() && IsGameEnabled(entry->Key)) StartRoutine(OpenGameRoutine(*entry));
}

// Climbs two levels, from an indicator to its tile to the row, and the first entry that has an
// indicator settles the answer. The scroll view's content serves when no entry has one.
Node* GameListPanel::FindContainer() const {
  for (const GameEntry& entry : Entries) {
    if (!entry.LoadingIndicator) continue;
    const Node* tile = entry.LoadingIndicator->Parent();
    return tile ? tile->Parent() : nullptr;
  }
  const auto* scroll_view = GetNode().GetInChildren<ScrollView>(Search::IncludeInactive);
  return scroll_view ? scroll_view->Content.Get() : nullptr;
}

std::optional<GameConfig> GameListPanel::ConfigOf(std::string_view entry_key) {
  const auto keys = EntryGameKeys.find(Trim(entry_key));
  return keys == EntryGameKeys.end() ? std::nullopt : GameSession::FindConfig(keys->second);
}

// The entry is taken by value, because the coroutine still needs its scene name after the wait. A
// second click finds Busy already true and ends here, so one scene load is started at most.
Routine GameListPanel::OpenGameRoutine(GameEntry entry) {
  if (std::exchange(Busy, true)) co_return;
  GameSession::SetLobbyIntroDismissed(true);
  if (entry.LoadingIndicator) entry.LoadingIndicator->SetActive(true);
  if (const auto config = ConfigOf(entry.Key)) GameStateCache::Prefetch(config->Id);
  // The indicator is painted before the loading starts.
  co_await NextFrame();
  Scenes::LoadAsync(entry.SceneName);
}

}  // namespace baize
