// The real painter, which can be told to leave the captures out.
#pragma once

#include <memory>

#include "platform/paint/headless_painter.h"

namespace baize {

class VirtualPainter : public PainterPort {
 public:
  bool SkipsCaptures = false;

  float TextWidth(std::string_view text, const Font& font) override { return real_->TextWidth(text, font); }
  float CapHeight(const Font& font) override { return real_->CapHeight(font); }
  bool SavePng(const DrawList& frame, int width, int height, const std::filesystem::path& file) override {
    return SkipsCaptures || real_->SavePng(frame, width, height, file);
  }

 private:
  std::unique_ptr<PainterPort> real_ = MakeHeadlessPainter();
};

}  // namespace baize
