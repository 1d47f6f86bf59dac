/*
 * Builds each effect as a recipe that lays struck notes, knocks and noise on a track. Effect wraps
 * a recipe into a clip that, when rendered, makes a fresh track, runs the recipe and masters the
 * result to one of three peak levels. Gains inside a recipe therefore set only the balance between
 * its own voices. Where a recipe uses Reverberate, it does so last, since echoes are made from
 * what the track holds at that moment.
 */
#include "look/sound/sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"
#include "look/sound/instruments.h"

namespace baize {
namespace {

// The peak levels set the mix. They leave room for the music and for several effects at once.
constexpr float kQuiet = 0.22f;
constexpr float kModerate = 0.34f;
// One loud effect, one moderate effect and the music at its peak of 0.13 add up to 0.48 + 0.34 +
// 0.13 = 0.95, still below full scale.
constexpr float kLoud = 0.48f;

// The lambda keeps its own copies of the length, peak and recipe, because it runs after this call
// has returned. Each run starts a new Track with the same random state, so it renders the same
// samples again.
AudioClip Effect(std::string name, float seconds, float peak, std::function<void(Track&)> play) {
  return {std::move(name), [=] {
            Track track(seconds);
            play(track);
            return track.Master(peak);
          }};
}

// The voice is a copy whose Hertz is overwritten for each note, so callers leave it out. A step of
// 0 strikes all the notes together as a chord.
void Arpeggio(Track& track, float at, float step, std::initializer_list<int> notes, Timbre timbre, Voice voice) {
  for (const int note : notes) {
    voice.Hertz = NoteHertz(note);
    track.Strike(at, timbre, voice);
    at += step;
  }
}

// Two hard things meet: a short ring under a tiny burst of noise.
void Knock(Track& track, float at, Timbre timbre, const Voice& voice) {
  // This replaces whatever Attack the caller's voice carries, so that ring and noise start equally
  // hard.
  constexpr float kAttack = 0.0004f;
  track.Strike(at, timbre, {voice.Hertz, voice.Gain, voice.Decay, kAttack});
  track.Rustle(at, {.Hertz = 3600, .Gain = voice.Gain * 0.8f, .Decay = 0.002f, .Attack = kAttack});
}

void BounceIntoPocket(Track& track, float from, float until) {
  constexpr int kBounces = 9;
  constexpr float kSpring = 0.74f;
  for (int bounce = 0; bounce < kBounces; ++bounce) {
    // The share of the way still left shrinks by 0.74 with each bounce: 1, 0.74, 0.55 and so on to
    // 0.09 at the ninth. The gaps and the gains shrink with it, so the bounces crowd towards the
    // end without quite reaching it.
    const float left = std::pow(kSpring, bounce);
    Knock(track, Lerp(until, from, left), kClay, {track.Random(1500, 2100), 0.25f + 0.75f * left, 0.008f});
  }
}

}  // namespace

AudioClip ClickSound() {
  return Effect("click", 0.08f, kQuiet, [](Track& track) { Knock(track, 0, kWood, {1050, 1, 0.009f}); });
}

AudioClip ChipSound() {
  return Effect("chip", 0.18f, kModerate, [](Track& track) {
    track.Strike(0, kWood, {320, 0.5f, 0.012f});
    Knock(track, 0, kClay, {2350, 1, 0.007f});
    Knock(track, 0.046f, kClay, {2620, 0.55f, 0.006f});
    Knock(track, 0.076f, kClay, {2480, 0.22f, 0.005f});
  });
}

AudioClip TickSound() {
  return Effect("tick", 0.16f, kQuiet, [](Track& track) { track.Strike(0, kMarimba, {NoteHertz(79), 1, 0.025f}); });
}

AudioClip StartSound() {
  return Effect("start", 1.8f, kQuiet, [](Track& track) {
    Arpeggio(track, 0, 0.085f, {60, 67, 74, 76}, kElectricPiano, {.Decay = 0.35f, .Attack = 0.006f});
    track.Reverberate(0.5f);
  });
}

AudioClip WinSound() {
  return Effect("win", 2.2f, kLoud, [](Track& track) {
    Arpeggio(track, 0, 0.09f, {72, 76, 79, 84}, kBell, {.Gain = 0.8f, .Decay = 0.18f});
    // Starts after the last note of the run above, at 0.27, and rolls its five notes 14 ms apart
    // so that they merge into one chord.
    Arpeggio(track, 0.42f, 0.014f, {60, 67, 76, 84, 88}, kBell, {.Gain = 0.55f, .Decay = 0.42f});
    Arpeggio(track, 0.62f, 0.07f, {91, 96, 100, 103}, kMarimba, {.Gain = 0.2f, .Decay = 0.16f});
    track.Reverberate(0.55f);
  });
}

AudioClip LoseSound() {
  return Effect("lose", 1.4f, kQuiet, [](Track& track) {
    Arpeggio(track, 0, 0.19f, {64, 60}, kElectricPiano, {.Decay = 0.14f, .Attack = 0.008f});
    // With a step of 0 the two low notes fall together, one step of 0.19 after the second note
    // above.
    Arpeggio(track, 0.38f, 0, {57, 45}, kElectricPiano, {.Gain = 0.7f, .Decay = 0.26f, .Attack = 0.008f});
    track.Reverberate(0.35f);
  });
}

AudioClip CollectSound() {
  return Effect("collect", 1.0f, kModerate, [](Track& track) {
    for (float at = 0; at < 0.3f; at += track.Random(0.025f, 0.06f)) {
      // Braces evaluate from left to right, so the pitch is drawn before the gain. Reordering the
      // draws would change the sound.
      Knock(track, at, kCoin, {track.Random(2400, 3600), track.Random(0.25f, 0.5f), 0.04f});
    }
    Arpeggio(track, 0.1f, 0.09f, {91, 96}, kBell, {.Decay = 0.15f});
    track.Reverberate(0.3f);
  });
}

AudioClip CountUpSound() {
  return Effect("count-up", 1.3f, kQuiet, [](Track& track) {
    Arpeggio(track, 0, 0.06f, {72, 74, 76, 79, 76, 79, 81, 84, 81, 84, 86, 88, 91, 93, 96}, kMarimba, {.Decay = 0.05f});
    track.Reverberate(0.3f);
  });
}

AudioClip WheelSpinSound(float seconds) {
  constexpr float kPegsPerSecondAtStart = 26;
  // Even braking to a stop averages half the starting speed, hence the division by 2. Four seconds
  // give 26 * 4 / 2 = 52 pegs, and peg 39, three quarters of the way, passes at 4 * (1 -
  // sqrt(0.25)) = 2 seconds.
  const int pegs = static_cast<int>(kPegsPerSecondAtStart * seconds / 2);
  std::vector<float> times;
  // Under even braking the speed is the root of the way that is left.
  for (int peg = 0; peg < pegs; ++peg) times.push_back(seconds * (1 - std::sqrt(1 - static_cast<float>(peg) / pegs)));
  return WheelSpinSound(seconds, std::move(times));
}

AudioClip WheelSpinSound(float seconds, std::vector<float> peg_times) {
  return Effect(fmt::format("wheel-spin-{:g}-{}", seconds, peg_times.size()), seconds, kQuiet, [=](Track& track) {
    for (const float time : peg_times) {
      // The knocks sink from 900 to 620 Hz as the wheel slows, and the random gain keeps them from
      // sounding mechanical.
      Knock(track, time, kWood, {Lerp(900.0f, 620.0f, time / seconds), track.Random(0.7f, 1), 0.008f});
    }
    track.Rush(
        0, seconds, 1.5f, [](float share) { return Lerp(420.0f, 140.0f, share); },
        [](float share) { return 0.7f * std::min(share * 20, 1 - share); });
  });
}

AudioClip BallSound(float seconds) {
  return Effect(fmt::format("ball-{:g}", seconds), seconds, kModerate, [seconds](Track& track) {
    const float rolling = seconds * 0.74f;
    // The ball starts at 1.6 laps a second. The 0.35 in the curve below slows it to 0.3 of that by
    // the end, so it covers 0.65 of this number of laps.
    const float laps = rolling * 1.6f;
    // The ball is loudest on the near side of each lap, and the laps grow longer.
    const auto nearness = [laps](float share) { return std::sin(Radians(360 * laps * share * (1 - 0.35f * share))); };
    track.Rush(
        0, rolling, 5, [&](float share) { return Lerp(1500.0f, 750.0f, share) + 70 * nearness(share); },
        [&](float share) {
          // Fades in over the first 4% and out over the last twelfth. Between them the level sways
          // from 0.2 to 0.4 and so never drops out on the far side.
          return std::min({share * 25, 1.0f, (1 - share) * 12}) * (0.3f + 0.1f * nearness(share));
        });
    track.Rush(
        0, seconds, 2, [](float) { return 130.0f; }, [](float share) { return std::min(share * 20, 1 - share); });
    // The bounces begin at 0.7, before the rolling ends at 0.74, so that no gap opens between the
    // two.
    BounceIntoPocket(track, seconds * 0.7f, seconds * 0.95f);
    track.Reverberate(0.2f);
  });
}

AudioClip WheelStopSound() {
  return Effect("wheel-stop", 1.0f, kModerate, [](Track& track) {
    Knock(track, 0, kWood, {210, 1, 0.035f});
    // Reverberate works on the whole track, so the knock gets the room as well as the bell.
    track.Strike(0.03f, kBell, {NoteHertz(79), 0.5f, 0.18f}).Reverberate(0.35f);
  });
}

AudioClip CardDealSound() {
  return Effect("card-deal", 0.22f, kQuiet, [](Track& track) {
    // The long attack makes a swish that swells until 0.06, and the slap of the card follows at
    // 0.085.
    track.Rustle(0, {.Hertz = 3000, .Decay = 0.014f, .Attack = 0.06f});
    track.Rustle(0.085f, {.Hertz = 900, .Gain = 2, .Decay = 0.008f}).Strike(0.085f, kWood, {170, 0.4f, 0.014f});
  });
}

AudioClip CardShuffleSound() {
  return Effect("card-shuffle", 0.95f, kQuiet, [](Track& track) {
    constexpr float kRiffleSeconds = 0.55f;
    // The step narrows from 28 ms to 13 ms, so the riffle speeds up. The two knocks below come
    // after it has ended.
    for (float at = 0; at < kRiffleSeconds; at += Lerp(0.028f, 0.013f, at / kRiffleSeconds)) {
      track.Rustle(at, {.Hertz = track.Random(2000, 3600), .Gain = track.Random(0.5f, 1), .Decay = 0.004f});
    }
    for (const float at : {0.66f, 0.77f}) Knock(track, at, kWood, {190, 0.5f, 0.014f});
  });
}

}  // namespace baize
