/*
 * Seeds the virtual hardware and hands an engine the device's ports as one set.
 */
#include "sim/virtual_device.h"

namespace baize {

VirtualDevice::VirtualDevice(std::uint64_t seed) : Hardware(seed) {}

Ports VirtualDevice::AsPorts() {
  return {Clock, Hardware, Display, Http, Location, Log, Painter, Secrets, Settings, Sound, WebSockets};
}

}  // namespace baize
