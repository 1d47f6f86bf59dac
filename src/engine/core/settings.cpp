/*
 * Stores settings as text through the platform's settings port, with integers converted on the way
 * in and out.
 */
#include "engine/core/settings.h"

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/ports/settings_port.h"

namespace baize {

std::string Settings::GetText(std::string_view key) { return Platform().Settings.Read(key).value_or(""); }

// An absent key reads as empty text, which does not parse, so it gives the fallback just as
// malformed text does.
int Settings::GetInt(std::string_view key, int fallback) { return ParseInt(GetText(key)).value_or(fallback); }

void Settings::SetText(std::string_view key, std::string_view value) { Platform().Settings.Write(key, value); }

void Settings::SetInt(std::string_view key, int value) { SetText(key, std::to_string(value)); }

void Settings::Delete(std::string_view key) { Platform().Settings.Remove(key); }

}  // namespace baize
