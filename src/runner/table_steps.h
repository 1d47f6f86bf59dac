// What a player does in the same way at every table.
#pragma once

#include <cstddef>
#include <string>

#include "engine/audio/audio_clip.h"
#include "runner/callbacks.h"
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/probes/view_probes.h"
#include "runner/test_cases.h"

namespace baize::runner {

Buttons ShownChips();
Buttons UndoButtons();
Buttons ClearButtons();

// Each of these clicks, and then pauses for that many seconds.
// The index counts the chips that are shown, from 0.
Routine ChipRoutine(std::size_t index, double pause = 0.3);
// A button of the open view, as in PressButtonRoutine(&GameView::UndoButton, 0.3).
template <typename View>
Routine PressButtonRoutine(Ref<Button> View::*button, double pause) {
  ClickObject(GetMember(button));
  co_await Seconds(pause);
}
Routine CollectRoutine(double pause);
// Does nothing when no winnings wait.
Routine CollectLeftoversRoutine(double pause = 4);
// Checks after the pause that the table has accepted the stakes.
Routine ConfirmRoutine(std::string label, double pause);

// Checks that the action makes the table play that clip.
Routine SoundPlayedRoutine(Step action, const AudioClip& expected, std::string_view label);

// Collects, and checks that no winnings are left.
Routine ClickItemRoutine(const GameTestCase& table);

}  // namespace baize::runner
