#include "sim/virtual_device.h"

namespace baize {
namespace {

// Gives every byte of a text the same width, and cannot paint.
class RoughPainter : public PainterPort {
 public:
  float TextWidth(std::string_view text, const Font& font) override { return text.size() * font.Size / 2; }
  float CapHeight(const Font& font) override { return font.Size * 0.75f; }
  bool SavePng(const DrawList&, int, int, const std::filesystem::path&) override { return false; }
};

}  // namespace

VirtualDevice::VirtualDevice(std::uint32_t seed) : Hardware(seed), Painter(std::make_unique<RoughPainter>()) {}

Ports VirtualDevice::AsPorts() {
  return {Clock, Hardware, Display, Http, Location, Log, *Painter, Secrets, Settings, Sound, WebSockets};
}

}  // namespace baize
