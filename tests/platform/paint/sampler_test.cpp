/*
 * Compares the sampler with a plain bilinear filter in floating point, channel by channel for
 * every pixel of the target. An image of noise is drawn through five maps, and each expected value
 * is found by mapping the centre of the target pixel back into the image. Neighbouring pixels of
 * noise are unrelated, so a wrong position or weight shows as a large difference.
 */
#include "platform/paint/sampler.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace baize {
namespace {

// Premultiplied noise, with the clear border that the sampler relies on.
QImage Noise(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  std::mt19937 random(7);
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const int alpha = static_cast<int>(random() % 256);
      // A premultiplied channel may not exceed its alpha. The remainder by alpha + 1 keeps it
      // within 0 to alpha and also works for an alpha of 0.
      const auto channel = [&] { return static_cast<int>(random() % (alpha + 1)); };
      image.setPixel(x, y, qRgba(channel(), channel(), channel(), alpha));
    }
  }
  return image;
}

// Bilinear filtering in floating point, between the centres of the pixels.
std::array<double, 4> Expected(const QImage& image, const Affine& to_image, int x, int y) {
  const Vec2 at = to_image.MapPoint({x + 0.5f, y + 0.5f}) - Vec2{0.5f, 0.5f};
  // Beyond the centres of the outermost pixels there are no four neighbours to read, so the result
  // is all zeros. As those pixels are clear in the noise, the values fade to zero there without a
  // jump.
  if (at.X < 0 || at.Y < 0 || at.X >= image.width() - 1 || at.Y >= image.height() - 1) return {};
  const int left = static_cast<int>(at.X);
  const int top = static_cast<int>(at.Y);
  const double rightness = at.X - left;
  const double lowness = at.Y - top;
  std::array<double, 4> mixed{};
  // Corners 0 to 3 are top left, top right, bottom left and bottom right. For an at.X of 4.25 the
  // left pixel is 4, and the right column weighs 0.25 against 0.75 for the left.
  for (int corner = 0; corner < 4; ++corner) {
    const QRgb pixel = image.pixel(left + corner % 2, top + corner / 2);
    const double weight = (corner % 2 ? rightness : 1 - rightness) * (corner / 2 ? lowness : 1 - lowness);
    const std::array<int, 4> channels{qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)};
    for (int i = 0; i < 4; ++i) mixed[i] += weight * channels[i];
  }
  return mixed;
}

TEST(Sampler, FiltersLikeBilinearInterpolationWhateverTheMap) {
  const QImage image = Noise(61, 47);
  // The area does not start at the origin, so target pixel (0, 0) is surface pixel (3, 2), and
  // mixing up the two systems fails.
  const QRect area(3, 2, 150, 120);
  QImage target(area.size(), QImage::Format_ARGB32_Premultiplied);
  const struct {
    const char* Name;
    Affine ToSurface;
  } kMaps[] = {
      {"enlarged", Affine::FromPose({10.3f, 7.8f}, 0, {1.7f, 2.2f})},
      {"reduced", Affine::FromPose({20.6f, 30.1f}, 0, {0.62f, 0.8f})},
      {"mirrored", Affine::FromPose({140.2f, 5.5f}, 0, {-1.9f, 1.3f})},
      {"upside down", Affine::FromPose({30.5f, 110.7f}, 0, {1.1f, -1.6f})},
      {"turned", Affine::FromPose({70.4f, 3.3f}, 37, {1.6f, 1.4f})},
  };
  for (const auto& [name, to_surface] : kMaps) {
    const Sampler sampler(to_surface);
    // The filler is not clear, so a pixel that the sampler leaves unwritten is noticed even where
    // nothing should be drawn.
    target.fill(0xDEADBEEF);
    sampler.Sample(image, area, target);
    int seen = 0;
    for (int y = 0; y < area.height(); ++y) {
      for (int x = 0; x < area.width(); ++x) {
        const QRgb pixel = target.pixel(x, y);
        const std::array<int, 4> channels{qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)};
        const auto expected = Expected(image, to_surface.Inverse(), area.left() + x, area.top() + y);
        for (int i = 0; i < 4; ++i) {
          // Both weights are of eight bits, and each of the two stages rounds.
          ASSERT_NEAR(channels[i], expected[i], 2) << name << " at " << x << ", " << y << " channel " << i;
        }
        // A map that missed the area would give clear pixels that match all-zero expectations, so
        // enough visible ones are required.
        seen += qAlpha(pixel) > 0;
      }
    }
    EXPECT_GT(seen, 1000) << name;
  }
}

}  // namespace
}  // namespace baize
