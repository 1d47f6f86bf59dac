/*
 * Sets up the display, has a stored session confirmed by a profile request, and loads the next
 * scene once the shortest splash time is over. The check passes its outcome on only through
 * GameSession, so the login state is read again at the end to choose the scene.
 */
#include "screens/boot/splash_loader.h"

#include "engine/engine.h"
#include "engine/ports/display_port.h"
#include "engine/scene/scenes.h"
#include "screens/boot/persistent_boot_object.h"
#include "session/api_client.h"
#include "session/game_session.h"

namespace baize {
namespace {

constexpr int kFramesPerSecond = 60;

// A session that the server has not confirmed is dropped, whatever the reason.
Routine CheckSessionRoutine() {
  const auto request = ApiClient::Get<ProfileResponse>(kProfilePath);
  co_await request;
  if (const auto& profile = request.Result()) {
    GameSession::SetUser(profile->User, profile->Games);
    GameSession::SetBalance(profile->Balance);
  } else {
    GameSession::Logout();
  }
}

}  // namespace

Routine SplashLoader::BootRoutine() {
  Platform().Display.KeepScreenAwake();
  Platform().Display.SetTargetFrameRate(kFramesPerSecond);
  const double start = Time::RealNow();
  PersistentBootObject::Create();

  if (GameSession::IsLoggedIn()) co_await CheckSessionRoutine();

  // A check of 1.5 s leaves 2.5 s of the default 4. One that took 5 s gives a negative rest, and
  // the scene loads without a wait.
  const double remaining = MinSplashSeconds - (Time::RealNow() - start);
  if (remaining > 0) co_await RealSeconds(remaining);
  Scenes::Load(GameSession::IsLoggedIn() ? LobbySceneName : LoginSceneName);
}

}  // namespace baize
