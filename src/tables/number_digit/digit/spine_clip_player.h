// Plays the digit wheel's clips, and tells how much of its way the wheel has come.
#pragma once

#include "tables/common/clip_player.h"

namespace baize {

class SpineClipPlayer final : public ClipPlayer {
 public:
  // The first timeline of the clip last played, and the values of its first and last key.
  std::optional<Timeline> ProgressTimeline;
  float StartValue = 0;
  float EndValue = 0;

  void Play(std::string_view name, std::function<void()> done) override;
  // From 0 to 1 by the value rather than by the time, so it eases as the clip does. It is 1 while nothing plays.
  float Progress() const;
};

}  // namespace baize
