// The device's settings store. Every change is saved at once.
#pragma once

#include <string>
#include <string_view>

namespace baize {

class Settings {
 public:
  // Empty when the key is absent.
  static std::string GetText(std::string_view key);
  static int GetInt(std::string_view key, int fallback);

  static void SetText(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void Delete(std::string_view key);
};

}  // namespace baize
