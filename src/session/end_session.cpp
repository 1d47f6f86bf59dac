#include "session/end_session.h"

#include "engine/scene/scenes.h"
#include "session/game_session.h"
#include "session/socket_client.h"

namespace baize {

void EndSession(std::string_view login_scene) {
  GameSession::Logout();
  if (const auto socket = SocketClient::Instance()) socket->Disconnect();
  Scenes::Load(login_scene);
}

}  // namespace baize
