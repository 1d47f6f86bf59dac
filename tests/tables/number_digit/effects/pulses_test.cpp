/*
 * Checks the components that make images and nodes pulse, in alpha singly or as a group, and in
 * scale. Where two pulses are compared, both sit on one holder and run through the same frames, so
 * any difference comes from their settings or targets and not from time.
 */
#include <cmath>

#include "engine/ui/image.h"
#include "tables/number_digit/effects/pulses.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class PulsesTest : public EngineFixture {
 protected:
  static Image& ImageNode(std::string name, Color tint = kWhite) {
    Image& image = Node::Create(std::move(name)).Add<Image>();
    image.Tint = tint;
    return image;
  }
};

TEST_F(PulsesTest, AFadeOfNoLengthPulsesTenTimesASecondAndKeepsTheColour) {
  Image& image = ImageNode("Glow", {0.2f, 0.4f, 0.6f, 0.5f});
  AlphaPulse& pulse = image.GetNode().Add<AlphaPulse>();
  pulse.Target = image;
  pulse.FadeSeconds = 0;
  RunFrames(5);
  const float alpha = image.Tint.A;
  ASSERT_GE(alpha, 0);
  ASSERT_LE(alpha, 1);
  // Setting both alphas to 1 leaves only the colour to compare.
  EXPECT_EQ(image.Tint.WithAlpha(1), Color(0.2f, 0.4f, 0.6f, 1));
  // A tenth of a second is one whole pulse, so the alpha must be back where it was.
  RunSeconds(0.1);
  EXPECT_NEAR(image.Tint.A, alpha, 1e-3);
}

TEST_F(PulsesTest, AGroupMemberWithoutAGraphicKeepsTheOthersInTheirPlaces) {
  Node& holder = Node::Create("Twinkle");
  GroupAlphaPulse& whole = holder.Add<GroupAlphaPulse>();
  GroupAlphaPulse& gapped = holder.Add<GroupAlphaPulse>();
  whole.Targets = {ImageNode("A").GetNode(), ImageNode("B").GetNode(), ImageNode("C").GetNode()};
  // The bare node keeps its slot with an empty graphic. If it were dropped, C2 would move to slot
  // 1 and no longer match the third image of the whole group.
  gapped.Targets = {ImageNode("A2").GetNode(), Node::Create("Bare"), ImageNode("C2").GetNode()};
  RunFrames(3);
  ASSERT_EQ(gapped.Graphics.size(), 3U);
  EXPECT_EQ(gapped.Graphics[1].Get(), nullptr);
  for (const int i : {0, 2}) {
    const float alpha = gapped.Graphics[i]->Tint.A;
    EXPECT_FLOAT_EQ(alpha, whole.Graphics[i]->Tint.A) << i;
    EXPECT_GE(alpha, whole.MinAlpha);
    EXPECT_LE(alpha, whole.MaxAlpha);
  }
}

TEST_F(PulsesTest, ScalesSwappedAroundPulseTheOtherWay) {
  Node& holder = Node::Create("Sparkles");
  ScalePulse& usual = holder.Add<ScalePulse>();
  ScalePulse& inverted = holder.Add<ScalePulse>();
  std::swap(inverted.MinScale, inverted.MaxScale);
  for (int i = 0; i < 3; ++i) {
    usual.Targets.emplace_back(Node::Create("Usual"));
    inverted.Targets.emplace_back(Node::Create("Inverted"));
  }
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames(7);
    for (int i = 0; i < 3; ++i) {
      const float scale = usual.Targets[i]->Scale.X;
      EXPECT_GE(scale, usual.MinScale - 1e-5f);
      EXPECT_LE(scale, usual.MaxScale + 1e-5f);
      // Equal phase with swapped ends makes the two scales mirror each other around 1, so a scale
      // s goes with 2 - s.
      EXPECT_NEAR(scale + inverted.Targets[i]->Scale.X, 2.0f, 1e-5f) << i;
    }
  }
}

}  // namespace
}  // namespace baize
