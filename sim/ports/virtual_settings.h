// Settings kept in memory.
#pragma once

#include <functional>
#include <map>

#include "engine/ports/settings_port.h"

namespace baize {

class VirtualSettings : public SettingsPort {
 public:
  // The transparent comparison lets Read search with a string_view, without building a string.
  std::map<std::string, std::string, std::less<>> Values;

  std::optional<std::string> Read(std::string_view key) const override {
    const auto found = Values.find(key);
    return found == Values.end() ? std::nullopt : std::optional(found->second);
  }
  // Replaces an earlier value under the same key.
  void Write(std::string_view key, std::string_view value) override { Values[std::string(key)] = value; }
  // Removing a key that is not there does nothing.
  void Remove(std::string_view key) override { Values.erase(std::string(key)); }
};

}  // namespace baize
