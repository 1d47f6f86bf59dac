/*
 * Prepares a test's session and scene. SignIn takes the password from the server's own account and
 * sends a real login request.
 */
#include "tests/support/simulator_fixture.h"

#include "client/client.h"
#include "engine/scene/scenes.h"
#include "session/api_client.h"
#include "session/game_session.h"

namespace baize {

void SimulatorFixture::SignIn(std::string_view phone) {
  const house::Account& account = House.Accounts().AccountOf(phone);
  const LoginRequestBody request{std::string(kPhonePrefix) + account.Phone, account.Password, Device.Hardware.Id};
  const LoginResponse login = ResultOf(ApiClient::Post<LoginResponse>(kLoginPath, request));
  GameSession::ApplyLogin(login);
  // A reply without a user throws here, which fails the test early.
  GameSession::SetBalance(login.User.value().Balance);
}

void SimulatorFixture::OpenScene(std::string_view name) {
  RegisterScenes();
  Scenes::Load(name);
  // Half a second covers replies at the usual latency; slower ones are still on their way
  // afterwards.
  RunSeconds(0.5);
}

}  // namespace baize
