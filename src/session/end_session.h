// The way out, for a player who signs out and for a session that the server no longer knows.
#pragma once

#include <string_view>

namespace baize {

// Signs out on this device, closes the socket and loads the login scene.
void EndSession(std::string_view login_scene);

}  // namespace baize
