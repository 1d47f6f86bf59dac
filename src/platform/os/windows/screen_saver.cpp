/*
 * Asks Windows to keep system and display awake; ES_CONTINUOUS makes the request last.
 */
#include "platform/os/screen_saver.h"

#include <windows.h>

namespace baize {

void InhibitScreenSaver() { SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED); }

}  // namespace baize
