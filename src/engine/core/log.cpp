/*
 * Passes messages to the platform's log port, with exceptions written as errors by their what()
 * text.
 */
#include "engine/core/log.h"

#include "engine/engine.h"

namespace baize {

void Log::Exception(const std::exception& error) { Write(LogLevel::Error, fmt::format("Exception: {}", error.what())); }

void Log::Write(LogLevel level, std::string_view message) { Platform().Log.Write(level, message); }

}  // namespace baize
