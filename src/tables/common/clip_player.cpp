#include "tables/common/clip_player.h"

#include "tables/common/wheel_clips.h"

namespace baize {

void ClipPlayer::Play(std::string_view name, std::function<void()> done) {
  CurrentClip = name;
  std::optional<Animation> clip = FindAnimation(name);
  if (!clip) {
    if (done) done();
    return;
  }
  CurrentEntry = Skeleton->SetAnimation(std::move(*clip), Playback::Once);
  if (auto loop = FindLoop(name)) Skeleton->QueueAnimation(std::move(*loop), Playback::Loop);
  CurrentEntry->Completed.Subscribe(*this, [this, done = std::move(done)] {
    CurrentEntry = nullptr;
    if (done) done();
  });
}

void ClipPlayer::ShowLoop(std::string_view name) {
  std::optional<Animation> loop = FindLoop(name);
  if (!loop) return;
  Skeleton->SetAnimation(std::move(*loop), Playback::Loop).MixSeconds = 0;
  Skeleton->Advance(0);
}

std::optional<Animation> ClipPlayer::FindAnimation(std::string_view name) const {
  return Skeleton ? Skeleton->Data().FindAnimation(name) : std::nullopt;
}

std::optional<Animation> ClipPlayer::FindLoop(std::string_view name) const {
  return FindAnimation(std::string(kLoopClipPrefix).append(name));
}

void ClipPlayer::Hide() {
  if (Container) Container->SetActive(false);
}

}  // namespace baize
