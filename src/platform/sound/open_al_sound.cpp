/*
 * Plays clips through OpenAL. A clip's samples go into a buffer at its Preload or first Play, and
 * later plays of that name share it. Each Play makes a source of its own, which the caller knows
 * by a voice number. Without a context no source is made, so the calls that take a voice find
 * nothing and do nothing.
 */
#include "platform/sound/open_al_sound.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>
#include <span>

#include "platform/os/quiet.h"

namespace baize {
namespace {

// The state starts as stopped, so a query that fails counts as silence. So does a source that has
// not been started.
bool IsSounding(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

class OpenAlSound : public SoundPort {
 public:
  explicit OpenAlSound(LogPort& log) {
    // Each driver that finds no device has a dozen lines to say about it.
    RunQuietly([this] { device_ = alcOpenDevice(nullptr); });
    if (device_) context_ = alcCreateContext(device_, nullptr);
    if (context_) {
      alcMakeContextCurrent(context_);
    } else {
      log.Write(LogLevel::Warning, "There is no sound device, so the game is silent");
    }
  }

  ~OpenAlSound() override {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses. Both
    // need the context, which is therefore taken down after them.
    for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
    for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    if (context_) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  void Preload(const AudioClip& clip) override {
    if (context_ && clip) BufferOf(clip);
  }

  VoiceId Play(const AudioClip& clip, float volume, Playback playback) override {
    if (!context_ || !clip) return 0;
    // This comes before the new source is made, since one that is not yet playing would be deleted
    // as ended. It also frees sources for the new voice, as their number is limited.
    ReleaseEndedVoices();
    ALuint source = 0;
    alGenSources(1, &source);
    // Voice numbers start at 1, so 0 tells the caller that nothing plays.
    if (source == 0) return 0;
    sources_[++last_voice_] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(source, AL_LOOPING, playback == Playback::Loop);
    SetVolume(last_voice_, volume);
    alSourcePlay(source);
    return last_voice_;
  }

  bool IsPlaying(VoiceId voice) const override { return sources_.contains(voice) && IsSounding(sources_.at(voice)); }

  void SetVolume(VoiceId voice, float volume) override {
    if (sources_.contains(voice)) alSourcef(sources_.at(voice), AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  }

  void Stop(VoiceId voice) override {
    // The source stays in the map until the next Play clears it away.
    if (sources_.contains(voice)) alSourceStop(sources_.at(voice));
  }

 private:
  ALuint BufferOf(const AudioClip& clip) {
    // A new name enters the map as 0, which stands for no buffer yet. Clips are told apart by name
    // alone.
    ALuint& buffer = buffers_[clip.Name()];
    if (buffer != 0) return buffer;
    const std::span<const std::int16_t> samples = clip.Samples();
    // An error left by an earlier call would keep the samples for nothing.
    alGetError();
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(samples.size_bytes());
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), bytes, AudioClip::kSampleRate);
    // The buffer holds a copy, and the music alone is a megabyte.
    if (alGetError() == AL_NO_ERROR) clip.ReleaseSamples();
    return buffer;
  }

  void ReleaseEndedVoices() {
    std::erase_if(sources_, [](const auto& voice) {
      if (IsSounding(voice.second)) return false;
      alDeleteSources(1, &voice.second);
      return true;
    });
  }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::map<std::string, ALuint> buffers_;
  std::map<VoiceId, ALuint> sources_;
  VoiceId last_voice_ = 0;
};

}  // namespace

std::unique_ptr<SoundPort> MakeSoundPort(LogPort& log) { return std::make_unique<OpenAlSound>(log); }

}  // namespace baize
