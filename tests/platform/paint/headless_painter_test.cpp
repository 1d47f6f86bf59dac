/*
 * Tests the headless surface and painter through the pixels they give and the numbers they return.
 * Present takes a whole draw list and returns how many pixels it repainted, so a test can present
 * a list, change it, present it again and compare the cost with what the change should need. A
 * surface keeps its pixels and rasterised pictures between calls, so the order of frames within a
 * test matters. Small helpers build the sprites, the text items and a random scene that changes
 * step by step.
 */
#include "platform/paint/headless_painter.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace baize {
namespace {

// The bleed widens the view box on each side of the 100 by 100 size. A bleed of 10 gives a viewBox
// of -10 -10 120 120, which holds the circle of radius 58 in kChip, reaching from -8 to 108.
// Writing 0 - bleed gives a plain 0 for no bleed, where a negated zero would print as -0.
Sprite Drawing(std::string_view shapes, float bleed = 0) {
  return {"drawing",
          {100, 100},
          fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {1}">{2}</svg>)", 0 - bleed,
                      100 + 2 * bleed, shapes),
          bleed};
}

const Sprite kTile = Drawing(R"(<rect width="100" height="100" fill="#fff"/>)");
const Sprite kChip = Drawing(R"(<circle cx="50" cy="50" r="58" opacity=".4"/><circle cx="50" cy="50" r="45")"
                             R"( fill="#b02a3e" stroke="#fff" stroke-width="6" stroke-dasharray="9"/>)",
                             10);

DrawItem Picture(Sprite sprite, Rect place) { return {Affine::Translation(place.Min()), place.Size(), sprite}; }

DrawItem Words(std::string text, Vec2 origin, Font font = {}) {
  return {.Transform = Affine::Translation(origin), .Text = std::make_shared<TextRun>(TextRun{text, font})};
}

// A draw list of 40 random items that is then edited in place. Every choice comes from the one
// seeded generator, so with the same build a seed gives the same scene and the same changes again,
// and a failing frame can be reproduced.
class RandomScene {
 public:
  explicit RandomScene(unsigned seed) : random_(seed) {
    for (int i = 0; i < 40; ++i) Items.push_back(AnyItem());
  }

  // Makes one of six edits, the default being a new tint. Picking an item takes a remainder by the
  // list's size, so the list must not be empty; two of the six edits add an item and only one
  // removes one, so it tends to grow.
  void Change() {
    const auto any = [&] { return Items.begin() + random_() % Items.size(); };
    switch (random_() % 6) {
      case 0:
        Items.insert(any(), AnyItem());
        break;
      case 1:
        Items.erase(any());
        break;
      case 2:
        std::iter_swap(any(), any());
        break;
      case 3:
        // Leaves two equal items in the list, so frames cannot be compared as if each item were
        // unique.
        Items.insert(any(), DrawItem(*any()));
        break;
      case 4:
        any()->Transform.Origin.X += Between(-9, 9);
        break;
      default:
        any()->Tint = AnyColor();
    }
  }

  DrawList Items;

 private:
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
  bool OneIn(unsigned count) { return random_() % count == 0; }
  Color AnyColor() { return {Between(0, 1), Between(0, 1), Between(0, 1), OneIn(2) ? 1 : Between(0, 1)}; }
  // Positions start at -90 and run up to 2340 by 1080, so some items hang over an edge. The size
  // is at least 1 and never empty.
  Rect AnyRect(float most) { return {Between(-90, 2340), Between(-90, 1080), Between(1, most), Between(1, most)}; }

  // About a third of the items are text and the rest pictures, some with an empty sprite. Scale,
  // turn, veil, raster scale and clip are drawn independently of each other, so they also meet in
  // combinations. A negative horizontal scale mirrors the item.
  DrawItem AnyItem() {
    const Rect place = AnyRect(400);
    DrawItem item = OneIn(3) ? Words("Win 1,350", {}, {.Size = Between(12, 90)})
                             : Picture(OneIn(3) ? Sprite() : (OneIn(2) ? kTile : kChip), place);
    const Vec2 scale = OneIn(6) ? Vec2{Between(-1, 2), Between(0.2f, 2)} : Vec2{1, 1};
    item.Transform = Affine::FromPose(place.Min(), OneIn(6) ? Between(0, 360) : 0, scale);
    item.Tint = AnyColor();
    if (OneIn(5)) item.Veil = AnyColor();
    if (OneIn(8)) item.RasterScale = {2.5f, 2.5f};
    if (OneIn(4)) item.Clip = Rect::Around(place.Min(), AnyRect(500).Size());
    return item;
  }

  std::mt19937 random_;
};

// One surface lives through 40 frames, and after each its pixels must equal those of a fresh
// surface that has nothing to reuse. The first size is exactly half of 2340 by 1080, the others
// have different proportions, and the width doubles as the seed.
TEST(Painter, PartialRepaintGivesThePixelsOfAFullOne) {
  for (const auto& [width, height] : {std::pair{1170, 540}, {777, 611}, {1001, 333}}) {
    RandomScene scene(width);
    const auto kept = MakeHeadlessSurface(width, height);
    int partial_frames = 0;
    for (int frame = 0; frame < 40; ++frame) {
      for (int change = 0; change <= frame % 3; ++change) scene.Change();
      // Counts the frames that repainted less than a quarter of the surface. Without this count, a
      // surface that painted everything each time would pass the comparison too.
      partial_frames += kept->Present(scene.Items) < width * height / 4;
      const auto fresh = MakeHeadlessSurface(width, height);
      fresh->Present(scene.Items);
      ASSERT_TRUE(std::ranges::equal(kept->Pixels(), fresh->Pixels())) << width << " wide, frame " << frame;
    }
    EXPECT_GT(partial_frames, 20);
  }
}

TEST(Painter, RepaintsOnlyWhatChanged) {
  DrawList frame{Picture({}, {0, 0, 2340, 1080})};
  for (int i = 0; i < 20; ++i) frame.push_back(Picture(kTile, {i * 110.0f, 0, 100, 100}));
  const auto surface = MakeHeadlessSurface(2340, 1080);
  EXPECT_EQ(surface->Present(frame), 2340 * 1080);
  EXPECT_EQ(surface->Present(frame), 0);

  // The insertion moves every later item one place along the list, yet only the 600 pixels of the
  // new tile may be repainted, so matching items by index is not enough.
  frame.insert(frame.begin() + 3, Picture(kTile, {500, 500, 30, 20}));
  EXPECT_EQ(surface->Present(frame), 30 * 20);
  // Moves the last tile, at x 2090, to just above the background. Tiles stand 110 apart and are
  // 100 wide, so nothing overlaps and the picture stays the same, but the tile that changed its
  // place in the order is still repainted. The erase below then removes that same tile.
  std::rotate(frame.begin() + 1, frame.end() - 1, frame.end());
  EXPECT_EQ(surface->Present(frame), 100 * 100);
  frame.erase(frame.begin() + 1);
  EXPECT_EQ(surface->Present(frame), 100 * 100);
}

TEST(Painter, TweensRasteriseNothingAndTheCacheStaysBounded) {
  DrawList frame{Picture(kChip, {0, 0, 900, 900}), Words("17", {50, 50})};
  const auto surface = MakeHeadlessSurface(1170, 540);
  // Some 80 frames turn, move, fade and shrink both items, from scale 2 down to about 0.4. The
  // count of 2 afterwards means one raster for the chip and one for the text, reused at every
  // scale.
  for (float share = 1; share > 0.2f; share -= 0.01f) {
    for (DrawItem& item : frame) {
      item.Transform = Affine::FromPose({900 * share, 100}, 90 * share, {2 * share, 2 * share});
      item.Tint = {share, 1, 1, share};
    }
    surface->Present(frame);
  }
  EXPECT_EQ(surface->Rasterised(), 2);
  EXPECT_LT(surface->CachedBytes(), 20u << 20);
}

TEST(Painter, RasterisesForAComingScaleWhileLittleMoves) {
  DrawItem chip = Picture(kChip, {0, 0, 100, 100});
  chip.ComingScale = Vec2{3, 3};
  const auto surface = MakeHeadlessSurface(1170, 540);
  surface->Present({chip});
  EXPECT_EQ(surface->Rasterised(), 1) << "a frame that paints everything has no time to spare";
  // Nothing changed, so no pixel is painted and the idle frame is used to rasterise the chip at
  // its coming scale. When that scale is asked for below, pixels change but the raster count stays
  // at 2.
  EXPECT_EQ(surface->Present({chip}), 0);
  EXPECT_EQ(surface->Rasterised(), 2);

  chip.RasterScale = *chip.ComingScale;
  EXPECT_GT(surface->Present({chip}), 0);
  EXPECT_EQ(surface->Rasterised(), 2);
}

TEST(Painter, PicturesAreSharpTintedAndKeptOffTheBars) {
  constexpr int kWidth = 1170;
  constexpr int kBar = 30;
  // The surface shows the scene at half size between two bars of 30 rows. The left edge at 20.6
  // falls on 10.3 and has to settle on column 10, and the half above the scene is cut off, which
  // leaves 50 by 25 pixels.
  DrawItem tile = Picture(kTile, {20.6f, -50, 100, 100});
  tile.Tint = {1, 0, 0};
  tile.Veil = {0, 0, 1, 0.2f};
  const auto surface = MakeHeadlessSurface(kWidth, 540 + 2 * kBar);
  surface->Present({tile});
  // The tint makes the white tile red, and the veil mixes in a fifth of blue: 0.8 * 255 is 204, or
  // CC, and 0.2 * 255 is 51, or 33. The next count allows no blended edge pixels, since all others
  // must be black.
  EXPECT_EQ(std::ranges::count(surface->Pixels(), 0xFFCC0033), 50 * 25);
  EXPECT_EQ(std::ranges::count(surface->Pixels(), 0xFF000000), std::ssize(surface->Pixels()) - 50 * 25);
  EXPECT_EQ(surface->Pixels()[kBar * kWidth + 10], 0xFFCC0033);
}

TEST(Painter, ATurnedPictureLandsOnTheRightPixels) {
  const auto surface = MakeHeadlessSurface(2340, 1080);
  for (const float raster_scale : {1.0f, 2.0f}) {
    DrawItem tile = Picture(kTile, {0, 0, 40, 20});
    // A quarter turn about (100, 10) sends the tile's width downwards and its height to the left,
    // so 40 by 20 covers columns 80 to 99 and rows 10 to 49. The two pixels read below are
    // opposite corners of that area, and the raster scale must not move them.
    tile.Transform = Affine::FromPose({100, 10}, 90, {1, 1});
    tile.RasterScale = {raster_scale, raster_scale};
    surface->Present({tile});
    EXPECT_EQ(std::ranges::count(surface->Pixels(), 0xFFFFFFFF), 40 * 20);
    EXPECT_EQ(surface->Pixels()[10 * 2340 + 80], 0xFFFFFFFF);
    EXPECT_EQ(surface->Pixels()[49 * 2340 + 99], 0xFFFFFFFF);
  }
}

TEST(Painter, MeasuresTextAtAnySize) {
  const auto painter = MakeHeadlessPainter();
  const auto width = [&](std::string_view text, Font font = {}) { return painter->TextWidth(text, font); };
  // 10.25 * 8 is 82, so widths have to grow in proportion to the size, without rounding to whole
  // pixels.
  EXPECT_NEAR(width("Confirm", {.Size = 10.25f}) * 8, width("Confirm", {.Size = 82}), 0.01);
  // Three letters have two gaps, so a tracking of 2 adds 4; none follows the last letter.
  EXPECT_NEAR(width("WIN", {.Tracking = 2}), width("WIN") + 4, 0.01);
  EXPECT_GT(width("a "), width("a"));
  EXPECT_EQ(width(""), 0);
  for (int weight : {500, 600, 700})
    EXPECT_GT(width("Win", {.Weight = weight}), width("Win", {.Weight = weight - 100}));
  // Both numbers have the same count of digits and marks, so only the shapes of the digits differ,
  // and tabular figures must make the widths equal.
  EXPECT_LT(width("1,171.11"), width("4,080.00"));
  EXPECT_EQ(width("1,171.11", {.Digits = Figures::Tabular}), width("4,080.00", {.Digits = Figures::Tabular}));
}

}  // namespace
}  // namespace baize
