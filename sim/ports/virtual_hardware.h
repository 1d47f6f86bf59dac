// The facts of a virtual device, and randomness that a seed replays.
#pragma once

#include <random>

#include "engine/ports/device_port.h"

namespace baize {

class VirtualHardware : public DevicePort {
 public:
  std::string Id = "virtual-device";
  std::filesystem::path Folder = std::filesystem::temp_directory_path() / "baize-sim";

  // A seed that fits 32 bits is taken as it is, and a longer one folded into 32 bits.
  explicit VirtualHardware(std::uint64_t seed) : random_(static_cast<std::uint32_t>(seed ^ (seed >> 32))) {}

  std::string UniqueId() override { return Id; }
  std::filesystem::path DataFolder() const override { return Folder; }
  std::uint32_t RandomBits() override { return static_cast<std::uint32_t>(random_()); }

 private:
  std::mt19937 random_;
};

}  // namespace baize
