// Knows roughly where a picture is clear and where it is opaque, so that the painter can skip what cannot be seen.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace baize {

// The values are flags: an area that has both clear and opaque parts is mixed.
enum class Coverage : std::uint8_t { Clear = 1, Opaque = 2, Mixed = Clear | Opaque };

class CoverageMap {
 public:
  // All is clear.
  CoverageMap() = default;
  // The image is premultiplied, and clear outside the extent.
  CoverageMap(const QImage& image, const QRect& extent);

  // Clear and Opaque are certain; Mixed may also be said of an area that is only near something else.
  Coverage Of(const QRect& area) const;
  // All is clear that lies further than this from the middle of the extent.
  float Radius() const { return radius_; }

 private:
  QRect extent_;
  float radius_ = 0;
  int columns_ = 0;
  std::vector<Coverage> blocks_;
};

}  // namespace baize
