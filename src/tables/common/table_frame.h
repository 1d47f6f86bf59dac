// What surrounds the play area of every table: the top bar, the message line, the chips and the buttons.
#pragma once

#include <span>
#include <string>

#include "engine/scene/node.h"

namespace baize {

enum class CountdownStyle { Seconds, MinutesAndSeconds, InPlayArea };

// How the chosen chip shows: by a marker that the board switches, or by a picture that the table swaps itself.
enum class ChipSelection { ByMarker, ByTable };

struct TableFrameStyle {
  std::string Title;
  std::span<const int> Chips;
  CountdownStyle Countdown = CountdownStyle::Seconds;
  ChipSelection Selection = ChipSelection::ByMarker;
};

// Where a table's own things go, on the canvas.
inline constexpr Rect kPlayArea{40, 148, 2260, 804};

// Builds the scene's canvas and the frame, and wires it to the GameView, BetBoard, AmountLabel and RoundController that
// are on the given node. The first chip is the default.
// Gives a layer over the frame, as large as the canvas, on which the table is then built.
Node& BuildTableFrame(Node& table, const TableFrameStyle& style);

}  // namespace baize
