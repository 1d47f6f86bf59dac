/*
 * Checks that a clip makes its samples by calling its synthesis function when needed, and that
 * copies share them.
 */
#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>

#include <vector>

namespace baize {
namespace {

using testing::ElementsAre;

TEST(AudioClip, SamplesThatWereReleasedAreMadeAgainAndTheLengthStaysKnown) {
  int syntheses = 0;
  const AudioClip clip("ramp", [&] {
    ++syntheses;
    return std::vector<float>{0, 0.5f, 2, -1};
  });
  EXPECT_DOUBLE_EQ(clip.Seconds(), 4.0 / AudioClip::kSampleRate);
  // Samples are clamped and scaled by 32767: 0.5 gives 16383.5, cut to 16383, and 2 becomes 32767.
  EXPECT_THAT(clip.Samples(), ElementsAre(0, 16383, 32767, -32767));
  EXPECT_EQ(syntheses, 1);

  const AudioClip copy = clip;
  // Releasing through the copy also empties the original, hence the second synthesis below.
  copy.ReleaseSamples();
  EXPECT_DOUBLE_EQ(clip.Seconds(), 4.0 / AudioClip::kSampleRate);
  EXPECT_EQ(syntheses, 1) << "the length is known without the samples";
  EXPECT_THAT(clip.Samples(), ElementsAre(0, 16383, 32767, -32767));
  EXPECT_EQ(syntheses, 2);
}

}  // namespace
}  // namespace baize
