/*
 * Checks that the loading overlay clamps its progress, blocks the pointer while open, and
 * tolerates calls after closing.
 */
#include "screens/loading_overlay.h"

#include "engine/ui/canvas.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using LoadingOverlayTest = EngineFixture;

TEST_F(LoadingOverlayTest, ShowsClampedProgressAndBlocksThePointerUntilClosed) {
  LoadingOverlay overlay(Node::Create("Screen"));
  // Halves round to the even percent: 12.5 becomes 12 and 37.5 becomes 38, while -0.5 and 1.7 are
  // clamped to 0 and 100.
  for (const auto& [progress, percent] : {std::pair{-0.5f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {1.7f, "100%"}}) {
    overlay.SetProgress(progress, "Shuffling");
    EXPECT_EQ(overlay.PercentText->Content, percent);
  }
  EXPECT_FALSE(Canvas::Raycast({10, 10}).empty());

  overlay.Close();
  RunFrames();
  overlay.Close();
  overlay.SetProgress(1, "Gone");
  EXPECT_TRUE(Canvas::Raycast({10, 10}).empty());
}

}  // namespace
}  // namespace baize
