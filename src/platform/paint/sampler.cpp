#include "platform/paint/sampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define BAIZE_HAS_SSE2
#endif

namespace baize {
namespace {

constexpr int kFractionBits = 24;
constexpr int kWeightBits = 8;
constexpr int kWholeWeight = 1 << kWeightBits;
// Keeps the positions of an absurd map within the range of their type.
constexpr double kFarthest = 1e6;

std::int64_t Fixed(double value) {
  return std::llround(std::clamp(value, -kFarthest, kFarthest) * (1 << kFractionBits));
}
int WholePart(std::int64_t fixed) {
  return static_cast<int>(std::clamp<std::int64_t>(fixed >> kFractionBits, -2, kFarthest));
}
int WeightOf(std::int64_t fixed) { return fixed >> (kFractionBits - kWeightBits) & (kWholeWeight - 1); }

// Mix blends two pixels side by side with the two below them. The weights are those of the right and the lower pair.
#ifdef BAIZE_HAS_SSE2

// For each weight, what it leaves to the four channels of one pixel and what it gives to those of the other.
alignas(__m128i) constexpr auto kWeightPairs = [] {
  std::array<std::array<std::uint16_t, 8>, kWholeWeight> pairs{};
  for (int weight = 0; weight < kWholeWeight; ++weight) {
    for (int lane = 0; lane < 8; ++lane)
      pairs[weight][lane] = static_cast<std::uint16_t>(lane < 4 ? kWholeWeight - weight : weight);
  }
  return pairs;
}();

QRgb Mix(const QRgb* upper, const QRgb* lower, int rightness, int lowness) {
  const auto two_pixels = [](const QRgb* first) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)); };
  const auto weighted = [](__m128i pixels, int weight) {
    return _mm_mullo_epi16(pixels, _mm_load_si128(reinterpret_cast<const __m128i*>(&kWeightPairs[weight])));
  };
  const auto sums = [](__m128i a, __m128i b) {
    const __m128i exact = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    return _mm_srli_epi16(_mm_add_epi16(exact, _mm_set1_epi16(kWholeWeight / 2)), kWeightBits);
  };
  const __m128i columns = _mm_unpacklo_epi32(two_pixels(upper), two_pixels(lower));
  const __m128i left = weighted(_mm_unpacklo_epi8(columns, _mm_setzero_si128()), lowness);
  const __m128i right = weighted(_mm_unpackhi_epi8(columns, _mm_setzero_si128()), lowness);
  const __m128i row = weighted(sums(left, right), rightness);
  const __m128i pixel = sums(row, row);
  return _mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel));
}

// A turned image is read across its rows, which the processor cannot foresee. The pixel need not exist.
void Prefetch(const QRgb* pixel, std::ptrdiff_t offset) {
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(pixel) + offset * sizeof(QRgb);
  _mm_prefetch(reinterpret_cast<const char*>(address), _MM_HINT_T1);
}

#else

void Prefetch(const QRgb*, std::ptrdiff_t) {}

QRgb Mix(const QRgb* upper, const QRgb* lower, int rightness, int lowness) {
  // Works on two channels at a time, each with room to carry.
  const auto between = [](QRgb a, QRgb b, int weight) {
    constexpr QRgb kMask = 0x00FF00FF;
    constexpr QRgb kHalf = 0x00800080;
    const QRgb low = (a & kMask) * (kWholeWeight - weight) + (b & kMask) * weight + kHalf;
    const QRgb high = (a >> 8 & kMask) * (kWholeWeight - weight) + (b >> 8 & kMask) * weight + kHalf;
    return (low >> kWeightBits & kMask) | (high & ~kMask);
  };
  return between(between(upper[0], lower[0], lowness), between(upper[1], lower[1], lowness), rightness);
}

#endif

}  // namespace

Sampler::Sampler(const Affine& to_surface) {
  constexpr Vec2 kCenter{0.5f, 0.5f};
  const Affine to_image = to_surface.Inverse();
  const auto fixed = [](Vec2 vector) { return Position{Fixed(vector.X), Fixed(vector.Y)}; };
  // Only the first bits of a fraction weigh the pixels, and this makes cutting off the rest a rounding.
  constexpr Vec2 kHalfWeight = kCenter * (1.0f / kWholeWeight);
  origin_ = fixed(to_image.MapPoint(kCenter) - kCenter + kHalfWeight);
  rightwards_ = fixed(to_image.AxisX);
  downwards_ = fixed(to_image.AxisY);
}

QRect Sampler::SourceOf(const QRect& area) const {
  const Position a = At(area.left(), area.top());
  const Position b = At(area.right(), area.top());
  const Position c = At(area.left(), area.bottom());
  const Position d = At(area.right(), area.bottom());
  const auto [left, right] = std::minmax({a.X, b.X, c.X, d.X});
  const auto [top, bottom] = std::minmax({a.Y, b.Y, c.Y, d.Y});
  return {QPoint(WholePart(left), WholePart(top)), QPoint(WholePart(right) + 1, WholePart(bottom) + 1)};
}

void Sampler::Sample(const QImage& image, const QRect& area, QImage& target) const {
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  const std::int64_t width = image.width();
  const Position end{(width - 1) << kFractionBits, std::int64_t{image.height() - 1} << kFractionBits};
  const auto is_inside = [end](Position at) { return at.X >= 0 && at.X < end.X && at.Y >= 0 && at.Y < end.Y; };
  const Position step = rightwards_;
  const std::ptrdiff_t to_next_area =
      (downwards_.Y * area.height() >> kFractionBits) * width + (downwards_.X * area.height() >> kFractionBits);

  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(target.scanLine(y - area.top()));
    // A straight line leaves the image only at its ends.
    int first = 0;
    int count = area.width();
    while (count > 0 && !is_inside(At(area.left() + count - 1, y))) row[--count] = 0;
    while (first < count && !is_inside(At(area.left() + first, y))) row[first++] = 0;

    Position at = At(area.left() + first, y);
    for (QRgb& pixel : std::span(row + first, row + count)) {
      const QRgb* upper = pixels + (at.Y >> kFractionBits) * width + (at.X >> kFractionBits);
      Prefetch(upper, to_next_area);
      pixel = Mix(upper, upper + width, WeightOf(at.X), WeightOf(at.Y));
      at = {at.X + step.X, at.Y + step.Y};
    }
  }
}

Sampler::Position Sampler::At(int x, int y) const {
  return {origin_.X + x * rightwards_.X + y * downwards_.X, origin_.Y + x * rightwards_.Y + y * downwards_.Y};
}

}  // namespace baize
