/*
 * Measures a clip by its first timeline: Play copies that timeline and its end values, and
 * Progress compares the value at the current time with them.
 */
#include "tables/number_digit/digit/spine_clip_player.h"

#include <algorithm>
#include <cmath>

namespace baize {

void SpineClipPlayer::Play(std::string_view name, std::function<void()> done) {
  ClipPlayer::Play(name, std::move(done));
  ProgressTimeline.reset();
  if (!CurrentEntry || CurrentEntry->Clip.Timelines.empty()) return;
  ProgressTimeline = CurrentEntry->Clip.Timelines.front();
  StartValue = ProgressTimeline->Keys.front().Value;
  EndValue = ProgressTimeline->Keys.back().Value;
}

float SpineClipPlayer::Progress() const {
  const float way = EndValue - StartValue;
  // Relative to the size of the values, so rounding does not count as movement. Two zeros give 0 >
  // 0, which is false, and so the division below is never by zero.
  const bool moves = std::abs(way) > 1e-6f * std::max(std::abs(StartValue), std::abs(EndValue));
  if (!CurrentEntry || !ProgressTimeline || !moves) return 1;
  // A looping clip's track time may run past its length.
  const float time = std::min(CurrentEntry->TrackTime, CurrentEntry->Clip.Duration);
  return std::clamp((ProgressTimeline->ValueAt(time) - StartValue) / way, 0.0f, 1.0f);
}

}  // namespace baize
