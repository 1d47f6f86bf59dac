// Plays a wheel's clip for a result once, and then rests on that result's looping variant.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton.h"

namespace baize {

class ClipPlayer : public Component {
 public:
  Ref<baize::Skeleton> Skeleton;
  Ref<Node> Container;
  // The name last given to Play, and its entry for as long as it plays.
  std::string CurrentClip;
  Ref<TrackEntry> CurrentEntry;

  // Without a clip of that name it is done at once, so that a reveal never waits for an unknown result.
  virtual void Play(std::string_view name, std::function<void()> done);
  bool IsPlaying() const { return static_cast<bool>(CurrentEntry); }
  // Shows the looping variant in this very frame.
  void ShowLoop(std::string_view name);
  std::optional<Animation> FindAnimation(std::string_view name) const;
  void Hide();

 private:
  std::optional<Animation> FindLoop(std::string_view name) const;
};

}  // namespace baize
