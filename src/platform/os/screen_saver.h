// The operating system's screen saver.
#pragma once

namespace baize {

// Holds off the screen saver and the display's sleep until the program ends.
void InhibitScreenSaver();

}  // namespace baize
