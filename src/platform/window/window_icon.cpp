/*
 * Draws the application's icon from an SVG text, rasterised anew for each size so that the small
 * ones are not shrunk from a large one.
 */
#include "platform/window/window_icon.h"

#include <QPixmap>

#include "platform/paint/raster.h"

namespace baize {
namespace {

// The ring of radius 21.5 is 135.09 long, and a dash with its gap is 16.886, so exactly eight
// dashes fit without a seam.
constexpr char kIconSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
  <rect width="64" height="64" rx="14" fill="#0E4935"/>
  <circle cx="32" cy="32" r="25" fill="#C9A45C"/>
  <circle cx="32" cy="32" r="21.5" fill="none" stroke="#F4EDDA" stroke-width="7" stroke-dasharray="6.886 10"/>
  <circle cx="32" cy="32" r="15.5" fill="#0B1412"/>
  <path d="M32 20.5 40.5 32 32 43.5 23.5 32Z" fill="#EBD49A"/>
</svg>)";

}  // namespace

QIcon WindowIcon() {
  const Sprite drawing("icon", {64, 64}, kIconSvg);
  QIcon icon;
  for (const int side : {16, 32, 48, 128}) {
    const Raster raster = RasteriseSprite(drawing, {side, side});
    icon.addPixmap(QPixmap::fromImage(raster.Image.copy(raster.Inner())));
  }
  return icon;
}

}  // namespace baize
