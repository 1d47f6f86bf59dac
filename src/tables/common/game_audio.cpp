#include "tables/common/game_audio.h"

#include "engine/scene/node.h"
#include "look/sound/sounds.h"

namespace baize {

GameAudio::GameAudio()
    : MusicClip(TableMusic()),
      ClickClip(ClickSound()),
      TickClip(TickSound()),
      ChipClip(ChipSound()),
      WinClip(WinSound()),
      LoseClip(LoseSound()),
      CollectClip(CollectSound()),
      CountUpClip(CountUpSound()) {}

void GameAudio::Awake() {
  MusicSource = GetNode().Add<AudioSource>();
  EffectsSource = GetNode().Add<AudioSource>();
}

void GameAudio::Start() {
  for (const AudioClip& clip :
       {SpinClip, ClickClip, TickClip, WinClip, LoseClip, ChipClip, CollectClip, SpinEndClip, CountUpClip}) {
    AudioSource::Preload(clip);
  }
  MusicSource->Play(MusicClip, Playback::Loop);
  PlayEffect(StartClip);
}

void GameAudio::PlayEffect(const AudioClip& clip, float volume) {
  if (!clip || !EffectsSource) return;
  EffectsSource->PlayOneShot(clip, volume);
  ++PlayCount;
  LastClipName = clip.Name();
}

void GameAudio::PlaySpin() {
  if (!SpinClip) return;
  MusicSource->Play(SpinClip, Playback::Once);
  spinning_ = true;
}

void GameAudio::EndSpin() {
  if (std::exchange(spinning_, false)) MusicSource->Stop();
  PlayEffect(SpinEndClip);
}

}  // namespace baize
