// The secrets port of the operating system that the client is built for.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/secrets_port.h"

namespace baize {

// A system that has no protection of its own keeps a key in the folder.
std::unique_ptr<SecretsPort> MakeSecretsPort(const std::filesystem::path& key_folder);

}  // namespace baize
