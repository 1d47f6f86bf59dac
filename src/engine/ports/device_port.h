// Facts about the device, and its source of randomness.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace baize {

class DevicePort {
 public:
  virtual ~DevicePort() = default;

  // The same in every run on this device.
  virtual std::string UniqueId() = 0;
  // Where the application may keep files. It need not exist yet.
  virtual std::filesystem::path DataFolder() const = 0;
  virtual std::uint32_t RandomBits() = 0;
};

}  // namespace baize
