// Encrypts short texts so that only this user of this device can read them again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baize {

class SecretsPort {
 public:
  virtual ~SecretsPort() = default;

  // Printable text; nothing when the device cannot protect it.
  virtual std::optional<std::string> Protect(std::string_view secret) = 0;
  // Nothing when the text is damaged or somebody else's.
  virtual std::optional<std::string> Unprotect(std::string_view stored) = 0;
};

}  // namespace baize
