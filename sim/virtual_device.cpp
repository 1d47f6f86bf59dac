#include "sim/virtual_device.h"

#include "platform/paint/headless_painter.h"

namespace baize {

VirtualDevice::VirtualDevice(std::uint32_t seed) : Hardware(seed), Painter(MakeHeadlessPainter()) {}

Ports VirtualDevice::AsPorts() {
  return {Clock, Hardware, Display, Http, Location, Log, *Painter, Secrets, Settings, Sound, WebSockets};
}

}  // namespace baize
