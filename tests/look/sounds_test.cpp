/*
 * Measures the samples of the generated sounds: their loudness, their quiet beginnings and ends,
 * and how the music joins up with itself when it repeats.
 */
#include "look/sound/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace baize {
namespace {

constexpr float kFullScale = 32767;

// The loudest sample as a fraction of full scale; 0 without samples. Taking each sample as an int
// leaves room for the absolute value of -32768.
float Peak(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak / kFullScale;
}

TEST(Sounds, EffectsAreAudibleLeaveHeadroomAndHaveSilentEnds) {
  std::set<std::string> names;
  for (const AudioClip& clip :
       {ClickSound(), ChipSound(), TickSound(), StartSound(), WinSound(), LoseSound(), CollectSound(), CountUpSound(),
        WheelSpinSound(3), WheelSpinSound(5), BallSound(5), WheelStopSound(), CardDealSound(), CardShuffleSound()}) {
    SCOPED_TRACE(clip.Name());
    // Names must differ, also between two lengths of the same wheel spin.
    EXPECT_TRUE(names.insert(clip.Name()).second);
    EXPECT_GT(Peak(clip.Samples()), 0.1f);
    EXPECT_LT(Peak(clip.Samples()), 0.5f);
    // A sound that begins or breaks off away from zero would give an audible click.
    EXPECT_LT(Peak(clip.Samples().first(2)), 0.002f);
    EXPECT_LT(Peak(clip.Samples().last(40)), 0.002f);
  }
}

TEST(Sounds, MusicLoopsWithoutAGapOrAJump) {
  const auto samples = TableMusic().Samples();
  EXPECT_GT(Peak(samples.last(400)), 0.001f);
  // The first sample should carry on the line through the last two: after 100 and 103 comes about
  // 106. The tolerance is some 6 steps of 32767.
  EXPECT_NEAR(samples.front(), 2 * samples.back() - samples[samples.size() - 2], 0.0002f * kFullScale);
}

}  // namespace
}  // namespace baize
