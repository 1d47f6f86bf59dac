// Stands in for encryption: the secret stays here, and its owner gets a ticket that says nothing about it.
#pragma once

#include <functional>
#include <map>

#include "engine/ports/secrets_port.h"

namespace baize {

class VirtualSecrets : public SecretsPort {
 public:
  bool CanProtect = true;

  std::optional<std::string> Protect(std::string_view secret) override {
    if (!CanProtect) return std::nullopt;
    return secrets_.emplace("sealed-" + std::to_string(secrets_.size()), secret).first->first;
  }

  std::optional<std::string> Unprotect(std::string_view stored) override {
    const auto found = secrets_.find(stored);
    return found == secrets_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace baize
