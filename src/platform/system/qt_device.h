// The device port on Qt.
#pragma once

#include "engine/ports/device_port.h"

namespace baize {

class QtDevice : public DevicePort {
 public:
  std::string UniqueId() override;
  std::filesystem::path DataFolder() const override;
  std::uint32_t RandomBits() override;
};

}  // namespace baize
