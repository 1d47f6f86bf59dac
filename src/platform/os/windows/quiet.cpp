#include "platform/os/quiet.h"

namespace baize {

// The system's libraries keep quiet here.
void RunQuietly(const std::function<void()>& action) { action(); }

}  // namespace baize
