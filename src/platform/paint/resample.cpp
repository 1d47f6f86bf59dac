#include "platform/paint/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace baize {
namespace {

// Positions in the image have this many bits after the point. Whole numbers add up alike from any starting pixel.
constexpr int kFractionBits = 24;
// Only the first eight of them weigh the pixels, and this makes cutting off the rest a rounding.
constexpr std::int64_t kHalfShare = 1 << (kFractionBits - 9);

// One coordinate in the image, as a function of the pixel on the surface.
struct Coordinate {
  Coordinate(double per_x, double per_y, double at_origin)
      : PerX(Fixed(per_x)), PerY(Fixed(per_y)), AtOrigin(Fixed(at_origin + (per_x + per_y - 1) / 2) + kHalfShare) {}

  static std::int64_t Fixed(double value) { return std::llround(std::ldexp(value, kFractionBits)); }
  std::int64_t At(int x, int y) const { return AtOrigin + x * PerX + y * PerY; }

  // Narrows a row's run of pixels to those that lie between two of the image's, of which there are so many.
  void Confine(int y, int count, int& first, int& last) const {
    const std::int64_t end = std::int64_t{count - 1} << kFractionBits;
    const auto is_outside = [&](int x) { return At(x, y) < 0 || At(x, y) >= end; };
    if (PerX != 0) {
      const double enters = static_cast<double>((PerX > 0 ? 0 : end) - At(0, y)) / static_cast<double>(PerX);
      const double leaves = enters + static_cast<double>(end) / static_cast<double>(std::abs(PerX));
      if (enters > last + 1 || leaves < first - 1) last = first - 1;
      if (first > last) return;
      first = static_cast<int>(std::max<double>(first, enters - 1));
      last = static_cast<int>(std::min<double>(last, leaves + 1));
    }
    while (first <= last && is_outside(first)) ++first;
    while (first <= last && is_outside(last)) --last;
  }

  std::int64_t PerX;
  std::int64_t PerY;
  std::int64_t AtOrigin;
};

// A pixel's four channels, each with eight bits of room above it, so that one multiplication scales them all.
using Channels = std::uint64_t;
constexpr Channels kChannelMask = 0x00FF00FF00FF00FF;
// Shares run from nothing to this.
constexpr unsigned kWhole = 256;

Channels Spread(QRgb pixel) { return (pixel | Channels{pixel} << 24) & kChannelMask; }
QRgb Packed(Channels channels) { return static_cast<QRgb>(channels | channels >> 24); }
QRgb Scaled(QRgb pixel, unsigned share) { return Packed(Spread(pixel) * share >> 8 & kChannelMask); }
unsigned ShareOf(std::int64_t position) { return position >> (kFractionBits - 8) & 0xFF; }

#if defined(__SSE2__) || defined(_M_X64)

__m128i Mix(__m128i from, __m128i to, unsigned share) {
  const __m128i step = _mm_mullo_epi16(_mm_sub_epi16(to, from), _mm_set1_epi16(static_cast<short>(share)));
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_slli_epi16(from, 8), _mm_set1_epi16(kWhole / 2)), step), 8);
}

__m128i SpreadPair(const QRgb* pair) {
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair)), _mm_setzero_si128());
}

QRgb Between(const QRgb* upper, const QRgb* lower, unsigned across, unsigned down) {
  const __m128i pair = Mix(SpreadPair(upper), SpreadPair(lower), down);
  const __m128i pixel = Mix(pair, _mm_unpackhi_epi64(pair, pair), across);
  return static_cast<QRgb>(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel)));
}

#else

Channels Mix(Channels from, Channels to, unsigned share) {
  constexpr Channels kRounding = 0x0080008000800080;
  return (from * (kWhole - share) + to * share + kRounding) >> 8 & kChannelMask;
}

QRgb Between(const QRgb* upper, const QRgb* lower, unsigned across, unsigned down) {
  return Packed(
      Mix(Mix(Spread(upper[0]), Spread(lower[0]), down), Mix(Spread(upper[1]), Spread(lower[1]), down), across));
}

#endif

QRgb Sample(const QRgb* pixels, std::int64_t stride, std::int64_t u, std::int64_t v) {
  const QRgb* upper = pixels + (v >> kFractionBits) * stride + (u >> kFractionBits);
  const QRgb* lower = upper + stride;
  if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0) return 0;
  return Between(upper, lower, ShareOf(u), ShareOf(v));
}

}  // namespace

bool CanResampleOnto(const QImage& surface) {
  return surface.format() == QImage::Format_RGB32 || surface.format() == QImage::Format_ARGB32_Premultiplied;
}

void ResampleOnto(QImage& surface, const QRect& area, const QImage& image, const QTransform& transform, float opacity) {
  const QTransform back = transform.inverted();
  const Coordinate across(back.m11(), back.m21(), back.dx());
  const Coordinate down(back.m12(), back.m22(), back.dy());
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  const std::int64_t stride = image.bytesPerLine() / sizeof(QRgb);
  const auto share = static_cast<unsigned>(std::lround(opacity * kWhole));
  const QRect inside = area & surface.rect();

  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    int first = inside.left();
    int last = inside.right();
    across.Confine(y, image.width(), first, last);
    down.Confine(y, image.height(), first, last);
    QRgb* row = reinterpret_cast<QRgb*>(surface.scanLine(y));
    std::int64_t u = across.At(first, y);
    std::int64_t v = down.At(first, y);
    for (int x = first, end = last; x <= end; ++x, u += across.PerX, v += down.PerX) {
      QRgb pixel = Sample(pixels, stride, u, v);
      if (pixel == 0) continue;
      if (share != kWhole) pixel = Scaled(pixel, share);
      row[x] = qAlpha(pixel) == 255 ? pixel : pixel + Scaled(row[x], kWhole - qAlpha(pixel));
    }
  }
}

}  // namespace baize
