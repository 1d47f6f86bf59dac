// Whether a sound or an animation plays once or over and over.
#pragma once

namespace baize {

enum class Playback { Once, Loop };

}  // namespace baize
