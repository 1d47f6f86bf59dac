/*
 * Synthesises a looping tune from a table of bars. PlayTune lays the bars end to end on one
 * looping track, and PlayBar turns each into bass, melody, chords and soft bursts of noise. The
 * room and the peak level come last, because they work on whatever is already on the track.
 */
#include <array>

#include "look/sound/instruments.h"
#include "look/sound/sounds.h"

namespace baize {
namespace {

constexpr float kBeat = 0.72f;
constexpr int kBeatsPerBar = 4;
// Where the second half of a beat falls.
constexpr float kSwing = 0.66f;
constexpr float kPeak = 0.13f;

// Note numbers for NoteHertz. Bass and Melody hold one note for each half of the bar.
struct Bar {
  std::array<int, 2> Bass;
  std::array<int, 4> Chord;
  std::array<int, 2> Melody;
};

constexpr Bar kBars[] = {
    {{36, 43}, {52, 55, 59, 62}, {76, 79}}, {{45, 40}, {55, 59, 60, 64}, {83, 81}},
    {{38, 45}, {53, 57, 60, 64}, {77, 76}}, {{43, 38}, {53, 57, 59, 64}, {74, 71}},
    {{40, 47}, {55, 59, 62, 64}, {79, 83}}, {{45, 40}, {55, 59, 60, 64}, {84, 79}},
    {{41, 38}, {53, 57, 60, 64}, {81, 77}}, {{43, 38}, {53, 57, 59, 62}, {76, 74}},
};

void PlayBar(Track& track, float start, const Bar& bar) {
  const auto at = [start](float beats) { return start + beats * kBeat; };
  for (int half = 0; half < 2; ++half) {
    track.Strike(at(2 * half), kUprightBass, {NoteHertz(bar.Bass[half]), 0.8f, 0.45f, 0.012f});
    // The first melody note falls on beat 1 and the second on 1 + 1.66 = 2.66, counted from 0.
    track.Strike(at(1 + half * (1 + kSwing)), kMarimba, {NoteHertz(bar.Melody[half]), 0.2f, 0.4f, 0.004f});
    track.Rustle(at(2 * half + 1), {.Hertz = 4800, .Gain = 0.04f, .Decay = 0.05f, .Attack = 0.02f});
  }
  float spread = 0;
  for (const int note : bar.Chord) {
    track.Strike(at(0) + spread, kElectricPiano, {NoteHertz(note), 0.24f, 0.8f, 0.01f});
    track.Strike(at(1 + kSwing) + spread, kElectricPiano, {NoteHertz(note), 0.13f, 0.45f, 0.01f});
    // Each chord note starts 16 ms after the one before, so four notes are rolled over 48 ms.
    spread += 0.016f;
  }
}

std::vector<float> PlayTune() {
  constexpr float kBarSeconds = kBeat * kBeatsPerBar;
  // Eight bars of 0.72 * 4 = 2.88 seconds make a loop of 23.04 seconds.
  Track track(kBarSeconds * std::size(kBars), Track::Ending::Loop);
  for (std::size_t bar = 0; bar < std::size(kBars); ++bar) PlayBar(track, bar * kBarSeconds, kBars[bar]);
  return track.Reverberate(0.5f).Master(kPeak);
}

}  // namespace

AudioClip TableMusic() {
  // Long enough to be worth synthesising only once, however many tables are opened.
  static const AudioClip kMusic("table-music", PlayTune);
  return kMusic;
}

}  // namespace baize
