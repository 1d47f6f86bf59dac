// Texts that the device keeps between runs. A change is saved before the call returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baize {

class SettingsPort {
 public:
  virtual ~SettingsPort() = default;

  virtual std::optional<std::string> Read(std::string_view key) const = 0;
  virtual void Write(std::string_view key, std::string_view value) = 0;
  virtual void Remove(std::string_view key) = 0;
};

}  // namespace baize
