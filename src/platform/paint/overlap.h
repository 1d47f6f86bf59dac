// Whether two rectangles share a pixel.
#pragma once

#include <QRect>

namespace baize {

// A frame asks this a hundred thousand times, and QRect's own answer is a call into the library.
inline bool Overlap(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom() &&
         !a.isEmpty() && !b.isEmpty();
}

}  // namespace baize
