/*
 * Drives a run from the first scene to the closing log line. It picks a scenario, waits for the
 * login or the lobby, signs in if the scenario starts in the lobby and the login screen is
 * showing, and then hands over to the scenario's own play. A standard exception on the way ends
 * the play, but the closing steps still run.
 */
#include "runner/main_sequence.h"

#include "engine/core/settings.h"
#include "engine/scene/scenes.h"
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/input/typing.h"
#include "runner/navigation.h"
#include "runner/options.h"
#include "runner/output.h"
#include "runner/probes/object_probes.h"
#include "runner/scenarios/scenario_list.h"
#include "runner/ui_test_director.h"
#include "screens/login/login_names.h"
#include "session/scene_names.h"

namespace baize::runner {
namespace {

// An option on the command line wins over the stored setting.
std::string LoginValue(std::string_view option, std::string_view setting) {
  return GetArg(option).value_or(Settings::GetText(setting));
}

Routine PressLoginRoutine() {
  // Read before the click, as the baseline from which the sprite one frame later must differ.
  const std::string idle = GetSpriteName(kLoginButtonName);
  ClickByName(kLoginButtonName);
  co_await NextFrame();
  Capture("login-pressed");
  const std::string pressed = GetSpriteName(kLoginButtonName);
  Check(pressed != idle, "the login button answers the click", idle + " then " + pressed);
  co_await PanelAuditRoutine(kGateHostName, "the location panel");
}

Routine SignInRoutine(const Scenario& scenario) {
  co_await Seconds(1);
  Capture("login");
  // This step is optional, and runs before the runner types into either field.
  if (scenario.AtLogin) co_await scenario.AtLogin();
  co_await TypeIntoFieldRoutine(kPhoneFieldName, LoginValue(kPhoneOption, kPhoneSetting));
  co_await TypeIntoFieldRoutine(kPasswordFieldName, LoginValue(kPasswordOption, kPasswordSetting));
  Capture("login-typed");
  co_await PressLoginRoutine();
}

Routine ReachLobbyRoutine(const Scenario& scenario) {
  if (Scenes::ActiveName() == kLoginScene) {
    co_await SignInRoutine(scenario);
  } else {
    Log("No login screen, so the login is skipped");
  }
  co_await WaitForSceneRoutine(kLobbyScene, 15);
  co_await Seconds(2);
  Capture("lobby");
  LogLobbySummary();
}

Routine PlayRoutine(const Scenario& scenario) {
  Log("Scenario: {}", scenario.Name);
  co_await Until([] { return Scenes::ActiveName() == kLoginScene || Scenes::ActiveName() == kLobbyScene; }, 20);
  // With another starting point, the scenario plays from whichever scene is showing, and nothing
  // here signs in.
  if (scenario.Starts == StartingPoint::Lobby) co_await ReachLobbyRoutine(scenario);
  co_await scenario.Play();
}

}  // namespace

Routine MainRoutine() {
  const Scenario& scenario = FindScenario(GetArg(kScenarioOption).value_or(""));
  try {
    co_await PlayRoutine(scenario);
  } catch (const std::exception& error) {
    // Counts as one more failed check: after two earlier failures, the log ends with "Finished
    // with 3 failed checks".
    LogFail("The scenario cannot go on in the scene {}: {}", Scenes::ActiveName(), error.what());
  }
  Log("{}{} failed checks", kLastLinePrefix, UiTestDirector::FailureCount());
  // Set last, so that the closing line is already logged when the run is marked as finished.
  UiTestDirector::SetRunFinished(true);
}

}  // namespace baize::runner
