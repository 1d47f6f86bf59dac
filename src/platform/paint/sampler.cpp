#include "platform/paint/sampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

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
struct Weights {
  int Rightness = 0;
  int Lowness = 0;
};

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

// Each weight in all eight lanes, from none to the whole.
alignas(__m128i) constexpr auto kWeights = [] {
  std::array<std::array<std::uint16_t, 8>, kWholeWeight + 1> weights{};
  for (int weight = 0; weight <= kWholeWeight; ++weight) weights[weight].fill(static_cast<std::uint16_t>(weight));
  return weights;
}();

const auto kRounding = _mm_set1_epi16(kWholeWeight / 2);

__m128i Lanes(const std::array<std::uint16_t, 8>& weights) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(weights.data()));
}
__m128i TwoPixels(const QRgb* first) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)); }
__m128i Widened(__m128i pixels) { return _mm_unpacklo_epi8(pixels, _mm_setzero_si128()); }
void StoreTwo(__m128i pixels, QRgb* target) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(target), _mm_packus_epi16(pixels, pixels));
}

// The blend of pixels with those below them, in sixteen bits a channel.
__m128i MixedDown(__m128i upper, __m128i lower, int lowness) {
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(Widened(upper), Lanes(kWeights[kWholeWeight - lowness])),
                                    _mm_mullo_epi16(Widened(lower), Lanes(kWeights[lowness])));
  return _mm_srli_epi16(_mm_add_epi16(sum, kRounding), kWeightBits);
}

// The blends of two pairs of pixels side by side, in sixteen bits a channel, that of the first in the lower half.
__m128i MixedAcross(__m128i first_pair, __m128i second_pair, int first_rightness, int second_rightness) {
  const auto weighted = [](__m128i pair, int weight) { return _mm_mullo_epi16(pair, Lanes(kWeightPairs[weight])); };
  const __m128i first = weighted(first_pair, first_rightness);
  const __m128i second = weighted(second_pair, second_rightness);
  const __m128i exact = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
  return _mm_srli_epi16(_mm_add_epi16(exact, kRounding), kWeightBits);
}

QRgb Mix(const QRgb* upper, const QRgb* lower, int rightness, int lowness) {
  const __m128i pair = MixedDown(TwoPixels(upper), TwoPixels(lower), lowness);
  const __m128i pixel = MixedAcross(pair, pair, rightness, rightness);
  return _mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel));
}

// Mix for two pixels at once, each with its own pixels of the image, which is as many pixels wide as the stride.
void MixTwo(const QRgb* first, const QRgb* second, std::ptrdiff_t stride, Weights first_weights, Weights second_weights,
            QRgb* target) {
  const __m128i first_pair = MixedDown(TwoPixels(first), TwoPixels(first + stride), first_weights.Lowness);
  const __m128i second_pair = MixedDown(TwoPixels(second), TwoPixels(second + stride), second_weights.Lowness);
  StoreTwo(MixedAcross(first_pair, second_pair, first_weights.Rightness, second_weights.Rightness), target);
}

// The first stage of Mix, for a whole row: the blend of each of the pixels with the one below it.
void MixRows(const QRgb* upper, const QRgb* lower, int lowness, std::span<QRgb> target) {
  std::size_t x = 0;
  for (; x + 4 <= target.size(); x += 4) {
    const __m128i four = _mm_packus_epi16(MixedDown(TwoPixels(upper + x), TwoPixels(lower + x), lowness),
                                          MixedDown(TwoPixels(upper + x + 2), TwoPixels(lower + x + 2), lowness));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&target[x]), four);
  }
  // Each pixel alone, since the one after the last may not exist.
  const auto one = [](QRgb pixel) { return _mm_cvtsi32_si128(static_cast<int>(pixel)); };
  for (; x < target.size(); ++x) {
    const __m128i mixed = MixedDown(one(upper[x]), one(lower[x]), lowness);
    target[x] = _mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed));
  }
}

// The second stage of Mix, for two pixels at once, each of which blends a pixel of the row with the one to its right.
void MixAcross(const QRgb* first, const QRgb* second, int first_rightness, int second_rightness, QRgb* target) {
  StoreTwo(MixedAcross(Widened(TwoPixels(first)), Widened(TwoPixels(second)), first_rightness, second_rightness),
           target);
}

// A turned image is read across its rows, which the processor cannot foresee. The pixel need not exist.
void Prefetch(const QRgb* pixel, std::ptrdiff_t offset) {
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(pixel) + offset * sizeof(QRgb);
  _mm_prefetch(reinterpret_cast<const char*>(address), _MM_HINT_T1);
}

#else

void Prefetch(const QRgb*, std::ptrdiff_t) {}

// Works on two channels at a time, each with room to carry.
QRgb Between(QRgb a, QRgb b, int weight) {
  constexpr QRgb kMask = 0x00FF00FF;
  constexpr QRgb kHalf = 0x00800080;
  const QRgb low = (a & kMask) * (kWholeWeight - weight) + (b & kMask) * weight + kHalf;
  const QRgb high = (a >> 8 & kMask) * (kWholeWeight - weight) + (b >> 8 & kMask) * weight + kHalf;
  return (low >> kWeightBits & kMask) | (high & ~kMask);
}

QRgb Mix(const QRgb* upper, const QRgb* lower, int rightness, int lowness) {
  return Between(Between(upper[0], lower[0], lowness), Between(upper[1], lower[1], lowness), rightness);
}

void MixTwo(const QRgb* first, const QRgb* second, std::ptrdiff_t stride, Weights first_weights, Weights second_weights,
            QRgb* target) {
  target[0] = Mix(first, first + stride, first_weights.Rightness, first_weights.Lowness);
  target[1] = Mix(second, second + stride, second_weights.Rightness, second_weights.Lowness);
}

void MixRows(const QRgb* upper, const QRgb* lower, int lowness, std::span<QRgb> target) {
  for (std::size_t x = 0; x < target.size(); ++x) target[x] = Between(upper[x], lower[x], lowness);
}

void MixAcross(const QRgb* first, const QRgb* second, int first_rightness, int second_rightness, QRgb* target) {
  target[0] = Between(first[0], first[1], first_rightness);
  target[1] = Between(second[0], second[1], second_rightness);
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
  const std::int64_t width = image.width();
  const Position end{(width - 1) << kFractionBits, std::int64_t{image.height() - 1} << kFractionBits};
  const auto is_inside = [end](Position at) { return at.X >= 0 && at.X < end.X && at.Y >= 0 && at.Y < end.Y; };
  const std::ptrdiff_t to_next_area =
      (downwards_.Y * area.height() >> kFractionBits) * width + (downwards_.X * area.height() >> kFractionBits);
  // Upright, a row of the area reads two rows of the image, and they are mixed once for all of its pixels.
  const bool upright = rightwards_.Y == 0 && downwards_.X == 0;
  std::vector<QRgb> mixed_rows;

  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(target.scanLine(y - area.top()));
    // A straight line leaves the image only at its ends.
    int first = 0;
    int count = area.width();
    while (count > 0 && !is_inside(At(area.left() + count - 1, y))) row[--count] = 0;
    while (first < count && !is_inside(At(area.left() + first, y))) row[first++] = 0;
    if (first == count) continue;

    const std::span run(row + first, row + count);
    if (upright) {
      SampleUpright(image, At(area.left() + first, y), run, mixed_rows);
    } else {
      SampleTurned(image, At(area.left() + first, y), run, to_next_area);
    }
  }
}

void Sampler::SampleUpright(const QImage& image, Position at, std::span<QRgb> run, std::vector<QRgb>& mixed) const {
  const std::int64_t step = rightwards_.X;
  const std::int64_t last = at.X + step * static_cast<std::int64_t>(run.size() - 1);
  const std::int64_t leftmost = std::min(at.X, last) >> kFractionBits;
  const std::int64_t rightmost = (std::max(at.X, last) >> kFractionBits) + 1;
  mixed.resize(rightmost - leftmost + 1);
  const QRgb* upper = reinterpret_cast<const QRgb*>(image.constScanLine(WholePart(at.Y))) + leftmost;
  MixRows(upper, upper + image.width(), WeightOf(at.Y), mixed);

  const auto pair_at = [&](std::int64_t x) { return &mixed[x >> kFractionBits]; };
  std::int64_t x = at.X - (leftmost << kFractionBits);
  std::size_t i = 0;
  for (; i + 2 <= run.size(); i += 2, x += 2 * step) {
    MixAcross(pair_at(x), pair_at(x + step), WeightOf(x), WeightOf(x + step), &run[i]);
  }
  if (i < run.size()) {
    std::array<QRgb, 2> last_two{};
    MixAcross(pair_at(x), pair_at(x), WeightOf(x), WeightOf(x), last_two.data());
    run[i] = last_two[0];
  }
}

void Sampler::SampleTurned(const QImage& image, Position at, std::span<QRgb> run, std::ptrdiff_t to_next_area) const {
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  const std::int64_t width = image.width();
  const auto upper_left = [&](Position position) {
    return pixels + (position.Y >> kFractionBits) * width + (position.X >> kFractionBits);
  };
  const auto weights = [](Position position) { return Weights{WeightOf(position.X), WeightOf(position.Y)}; };
  const auto next = [this](Position position) {
    return Position{position.X + rightwards_.X, position.Y + rightwards_.Y};
  };
  std::size_t i = 0;
  for (; i + 2 <= run.size(); i += 2, at = next(next(at))) {
    const QRgb* first = upper_left(at);
    const QRgb* second = upper_left(next(at));
    Prefetch(first, to_next_area);
    Prefetch(second, to_next_area);
    MixTwo(first, second, width, weights(at), weights(next(at)), &run[i]);
  }
  if (i < run.size()) run[i] = Mix(upper_left(at), upper_left(at) + width, WeightOf(at.X), WeightOf(at.Y));
}

Sampler::Position Sampler::At(int x, int y) const {
  return {origin_.X + x * rightwards_.X + y * downwards_.X, origin_.Y + x * rightwards_.Y + y * downwards_.Y};
}

}  // namespace baize
