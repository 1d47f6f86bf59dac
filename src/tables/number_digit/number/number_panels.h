// Builds the number table's three betting panels, and what focusing them needs.
#pragma once

#include "tables/number_digit/number/number_game_view.h"

namespace baize {

// The four panels to the right of the rings are equally wide; the history is the one at the top right.
inline constexpr Rect kOneDigitPanelPlace{500, 148, 890, 280};
inline constexpr Rect kHistoryPanelPlace{1410, 148, 890, 280};
inline constexpr Rect kTwoDigitPanelPlace{500, 448, 890, 504};
inline constexpr Rect kThreeDigitPanelPlace{1410, 448, 890, 504};

Node& AddTitledPanel(Node& parent, std::string name, const Rect& place, std::string title);

// The view already has its focus controller and its page tabs; this wires all three.
void BuildNumberPanels(Node& parent, NumberGameView& view);

}  // namespace baize
