// The sound port on OpenAL. Without a sound device it says so once, and every voice is over at once.
#pragma once

#include <memory>

#include "engine/ports/log_port.h"
#include "engine/ports/sound_port.h"

namespace baize {

std::unique_ptr<SoundPort> MakeSoundPort(LogPort& log);

}  // namespace baize
