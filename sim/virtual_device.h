// A computer made of virtual ports. It outlives the engines that run on it, as a real one outlives a program.
#pragma once

#include <cstdint>

#include "engine/ports/ports.h"
#include "sim/ports/virtual_clock.h"
#include "sim/ports/virtual_display.h"
#include "sim/ports/virtual_hardware.h"
#include "sim/ports/virtual_http.h"
#include "sim/ports/virtual_location.h"
#include "sim/ports/virtual_log.h"
#include "sim/ports/virtual_painter.h"
#include "sim/ports/virtual_secrets.h"
#include "sim/ports/virtual_settings.h"
#include "sim/ports/virtual_sound.h"
#include "sim/ports/virtual_web_sockets.h"

namespace baize {

struct VirtualDevice {
  explicit VirtualDevice(std::uint64_t seed = 1);

  Ports AsPorts();

  VirtualClock Clock;
  VirtualHardware Hardware;
  VirtualDisplay Display;
  VirtualHttp Http{Clock};
  VirtualLocation Location;
  VirtualLog Log;
  VirtualPainter Painter;
  VirtualSecrets Secrets;
  VirtualSettings Settings;
  VirtualSound Sound{Clock};
  VirtualWebSockets WebSockets{Clock};
};

}  // namespace baize
