// The painter port on Qt's raster engine. It owns the fonts and rasters that the window shares with the captures.
#pragma once

#include "engine/ports/painter_port.h"
#include "platform/paint/raster_cache.h"
#include "platform/paint/typesetter.h"

namespace baize {

class QtPainter : public PainterPort {
 public:
  QtPainter();

  float TextWidth(std::string_view text, const Font& font) override { return typesetter_.Width(text, font); }
  float CapHeight(const Font& font) override { return typesetter_.CapHeight(font); }
  bool SavePng(const DrawList& frame, int width, int height, const std::filesystem::path& file) override;

  RasterCache& Rasters() { return rasters_; }

 private:
  Typesetter typesetter_;
  RasterCache rasters_{typesetter_};
};

}  // namespace baize
