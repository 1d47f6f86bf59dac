// The runner's checks. Each writes one line, which says what was claimed and what was seen, and gives its verdict.
// A failed check never stops the run.
#pragma once

#include <string>
#include <string_view>

#include "runner/callbacks.h"

namespace baize::runner {

// "ok: the stake is kept (20)", or "FAIL: the stake is kept: no, saw 10".
bool Check(bool holds, std::string_view claim, std::string_view seen = {});
// As Check, and what was seen is the status line of the open table.
bool CheckTable(bool holds, std::string_view claim);

// `ok: the win is "90"`, or `FAIL: the win should be "90", but is "0"`.
bool CheckEqual(std::string_view subject, std::string_view seen, std::string_view expected);
bool CheckStartsWith(std::string_view subject, std::string_view seen, std::string_view prefix);
bool CheckContains(std::string_view subject, std::string_view seen, std::string_view part);

// A reaction of the screen, which must come within a quarter of a second. A negative delay means that it never came.
bool CheckDelay(double seconds, std::string_view label);

enum class Expect { Steady, Changing };
// Samples the probe twelve times in 1.2 s.
Routine CheckChangesRoutine(std::string label, Probe probe, Expect expected);
// Samples in the same way, for a probe that would also be steady if it were stuck at the wrong reading.
Routine CheckStaysRoutine(std::string label, Probe probe, std::string expected);

// Fails when, a frame from now, a player could see anything of the panel.
Routine PanelAuditRoutine(std::string_view panel_path, std::string label);

}  // namespace baize::runner
