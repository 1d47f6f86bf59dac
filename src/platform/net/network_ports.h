// The two ports to the real network. Both verify certificates, follow no redirect and bound what they accept.
#pragma once

#include <memory>

#include "engine/ports/http_port.h"
#include "engine/ports/web_socket_port.h"

namespace baize {

std::unique_ptr<HttpPort> MakeHttpPort();
// Its connections make progress while Qt's event loop runs.
std::unique_ptr<WebSocketPort> MakeWebSocketPort();

}  // namespace baize
