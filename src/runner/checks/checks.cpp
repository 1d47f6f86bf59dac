/*
 * Turns claims about the game into log lines and verdicts: a claim that holds goes to Log, one
 * that does not to LogFail, and the synchronous checks also return the result. Comparisons of text
 * share CheckText, and the others end in Check. The two sampling routines read a probe over a
 * stretch of time and judge the distinct readings, and the panel audit judges what could be seen
 * of a part of the scene.
 */
#include "runner/checks/checks.h"

#include <algorithm>
#include <vector>

#include "engine/core/strings.h"
#include "runner/input/finders.h"
#include "runner/output.h"
#include "runner/probes/object_probes.h"
#include "runner/probes/view_probes.h"

namespace baize::runner {
namespace {

constexpr double kLongestDelay = 0.25;
constexpr int kSampleCount = 12;
constexpr double kSampleSeconds = 0.1;
constexpr float kFaintestVisibleAlpha = 0.01f;

// The relation is a bare verb phrase that has to fit after "should", such as "be" or "start with".
// It shows up in a failure only.
bool CheckText(bool holds, std::string_view subject, std::string_view seen, std::string_view relation,
               std::string_view expected) {
  if (holds) {
    Log("ok: {} is \"{}\"", subject, seen);
  } else {
    LogFail("{} should {} \"{}\", but is \"{}\"", subject, relation, expected, seen);
  }
  return holds;
}

// Judges each graphic by its own tint. The alpha of the groups above it is left to
// PanelAuditRoutine.
std::vector<std::string> VisibleGraphics(const Node& panel) {
  std::vector<std::string> paths;
  for (const Graphic* graphic : panel.GetAllInChildren<Graphic>()) {
    if (graphic->IsEnabled() && graphic->Tint.A > kFaintestVisibleAlpha) paths.push_back(GetPath(graphic->GetNode()));
  }
  return paths;
}

// Gives the distinct readings, in the order first seen.
RoutineOf<std::vector<std::string>> SampleRoutine(Probe probe) {
  std::vector<std::string> distinct;
  for (int count = 0; count < kSampleCount; ++count) {
    std::string sample = probe();
    // Readings A, B, A give A, B: a value that comes back is not listed again, so the result tells
    // which values occurred, not how often they changed.
    if (std::ranges::count(distinct, sample) == 0) distinct.push_back(std::move(sample));
    // The wait also follows the last sample, so the caller resumes after the full 1.2 s.
    co_await Seconds(kSampleSeconds);
  }
  co_return distinct;
}

}  // namespace

bool Check(bool holds, std::string_view claim, std::string_view seen) {
  if (holds) {
    Log("ok: {}{}", claim, seen.empty() ? "" : fmt::format(" ({})", seen));
  } else {
    LogFail("{}: no{}", claim, seen.empty() ? "" : fmt::format(", saw {}", seen));
  }
  return holds;
}

bool CheckTable(bool holds, std::string_view claim) { return Check(holds, claim, GetViewStatusLine()); }

bool CheckEqual(std::string_view subject, std::string_view seen, std::string_view expected) {
  return CheckText(seen == expected, subject, seen, "be", expected);
}

bool CheckStartsWith(std::string_view subject, std::string_view seen, std::string_view prefix) {
  return CheckText(seen.starts_with(prefix), subject, seen, "start with", prefix);
}

bool CheckContains(std::string_view subject, std::string_view seen, std::string_view part) {
  return CheckText(Contains(seen, part), subject, seen, "contain", part);
}

bool CheckDelay(double seconds, std::string_view label) {
  const std::string claim = fmt::format("{} comes within {} s", label, kLongestDelay);
  // Must come before the comparison below, which a negative delay would pass.
  if (seconds < 0) return Check(false, claim, "no reaction");
  return Check(seconds <= kLongestDelay, claim, fmt::format("{:.3f} s", seconds));
}

Routine CheckChangesRoutine(std::string label, Probe probe, Expect expected) {
  const std::vector<std::string> distinct = co_await SampleRoutine(probe);
  const bool should_change = expected == Expect::Changing;
  // Sampling yields at least one reading, so a single one means steady and two or more mean
  // changing. The readings are logged either way.
  Check((distinct.size() > 1) == should_change, label + (should_change ? " changes" : " is steady"), ListOf(distinct));
}

Routine CheckStaysRoutine(std::string label, Probe probe, std::string expected) {
  const std::vector<std::string> distinct = co_await SampleRoutine(probe);
  // Being steady is not enough: twelve readings of "5" fail when "6" is expected.
  Check(distinct.size() == 1 && distinct.front() == expected, label + " stays " + expected, ListOf(distinct));
}

Routine PanelAuditRoutine(std::string_view panel_path, std::string label) {
  co_await NextFrame();
  const std::string claim = label + " does not show";
  const Node* panel = Find(panel_path);
  // Find looks for active objects, so a panel that is missing or switched off counts as not
  // showing.
  if (!panel) {
    Check(true, claim);
    co_return;
  }

  bool faded_out = false;
  std::vector<std::string> group_alphas;
  // Starts at the panel itself and climbs to the root, as a group on any ancestor fades the panel
  // too. The loop goes on after a faded group, so that the log lists every alpha.
  for (const Node* node = panel; node; node = node->Parent()) {
    const auto* group = node->Get<CanvasGroup>();
    if (!group) continue;
    group_alphas.push_back(FormatAlpha(group->Alpha));
    faded_out |= group->Alpha <= kFaintestVisibleAlpha;
  }
  const std::vector<std::string> visible = VisibleGraphics(*panel);
  // One faded group is enough to pass, even when graphics below it have a visible tint of their
  // own. With group alphas 1 and 0 the panel passes.
  Check(visible.empty() || faded_out, claim,
        fmt::format("graphics [{}] under group alphas [{}]", ListOf(visible), ListOf(group_alphas)));
}

}  // namespace baize::runner
