// The names by which the lobby's parts are found.
#pragma once

#include <string_view>

namespace baize {

// AddReadout gives this name to the value's node and derives the caption's name from it,
// "BalanceTextCaption".
inline constexpr std::string_view kLobbyBalanceName = "BalanceText";
inline constexpr std::string_view kFirstPanelName = "SendMoneyPanel";
inline constexpr std::string_view kSecondPanelName = "TransfersPanel";

// The node with this name is the direct parent of the tiles and carries the GameListPanel.
inline constexpr std::string_view kTileContainerName = "Tiles";

inline constexpr std::string_view kRouletteTileName = "RouletteTile";
inline constexpr std::string_view kDigitTileName = "DigitTile";
inline constexpr std::string_view kNumberTileName = "NumberTile";
inline constexpr std::string_view kCardTileName = "CardTile";
// These two open no game.
inline constexpr std::string_view kComingSoonTileNames[] = {"ComingSoonTile1", "ComingSoonTile2"};

// GameEntry::Key.
inline constexpr std::string_view kRouletteEntryKey = "roulette-table";
// The keys are written without outer spaces, because GameListPanel trims the key it looks up but
// not the keys of its table.
inline constexpr std::string_view kDigitEntryKey = "digit-table";
inline constexpr std::string_view kNumberEntryKey = "number-table";
inline constexpr std::string_view kCardEntryKey = "card-table";

}  // namespace baize
