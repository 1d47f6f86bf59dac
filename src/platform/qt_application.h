// Qt's application object, for programs that use the platform's ports without opening a window.
#pragma once

namespace baize {

// Brings up an application that needs no display, unless there is one already. It lasts until the program ends.
void EnsureQtApplication();

}  // namespace baize
