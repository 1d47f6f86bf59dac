// The settings port on QSettings. When the store cannot be used, changes last until the program ends.
#pragma once

#include <memory>
#include <string>

#include "engine/ports/log_port.h"
#include "engine/ports/settings_port.h"

namespace baize {

std::unique_ptr<SettingsPort> MakeSettingsPort(LogPort& log);
// Keeps the settings in that file instead of the user's own store.
std::unique_ptr<SettingsPort> MakeSettingsPort(LogPort& log, const std::string& file);

}  // namespace baize
