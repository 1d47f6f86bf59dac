// How each table is operated, for the scenarios that play all four alike.
#pragma once

#include <cstddef>
#include <string_view>

#include "runner/callbacks.h"
#include "runner/test_cases.h"

namespace baize::runner {

// A table takes part in a scenario when the table set on the command line contains its marker.
enum class TableMarker : char { Roulette = '1', Digits = '2', Numbers = '3', Cards = '4' };

bool TakesPart(TableMarker table, std::string_view table_set);

struct TableControls {
  const GameTestCase& Table;
  TableMarker Marker;
  // Of the smallest chip that makes a valid stake by itself.
  std::size_t ChipIndex = 0;
  // Brings chips and bet spots within reach.
  Step Prepare;
  // Each places one stake, in two different places.
  Step StakeA;
  Step StakeB;
  // Uncovers the buttons that staking has covered.
  Step Unblock;
};

// Plays the scenario on each table of the table set in turn, from the lobby and back to it.
Routine OnEachTableRoutine(Routine (*play)(const TableControls&));

}  // namespace baize::runner
