// Measures text, and paints frames away from the window.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/paint/draw_list.h"

namespace baize {

class PainterPort {
 public:
  virtual ~PainterPort() = default;

  // In canvas units, and so the same at every window size.
  virtual float TextWidth(std::string_view text, const Font& font) = 0;
  virtual float CapHeight(const Font& font) = 0;

  // Writes the frame as a 24-bit PNG of the given size in pixels. False when the file could not be written.
  virtual bool SavePng(const DrawList& frame, int width, int height, const std::filesystem::path& file) = 0;
};

}  // namespace baize
