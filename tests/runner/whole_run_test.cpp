// A runner that passes proves something only if it can also fail. Here it meets faults, and has to report them.
#include <gmock/gmock.h>

#include <regex>

#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/ui/image.h"
#include "runner/scenarios/scenario_list.h"
#include "runner/ui_test_director.h"
#include "session/scene_names.h"
#include "sim/scenario_run.h"
#include "tables/common/table_names.h"
#include "tests/support/temporary_folder.h"

namespace baize {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

// PlayToEnd gives a list of failure lines, and this asks for at least one that matches; an empty
// list means that the run passed.
auto HasLine(const auto& matcher) { return testing::Contains(matcher); }

// Turns a member's 90 into 190.
std::string Inflate(const std::string& json, const std::string& member) {
  // The replacement reads as group 01, a literal 1 and group 2. The two digits are needed, since
  // $11 would mean group eleven. A number that starts with 0 stays as it is, and every occurrence
  // of the member is changed.
  return std::regex_replace(json, std::regex("(\"" + member + "\":)([1-9])"), "$011$2");
}

class WholeRunTest : public testing::Test {
 protected:
  // Starting again destroys the earlier run first. The folder is declared before the run and so
  // outlives it, which lets a run use its files until the end.
  ScenarioRun& Start(std::string_view scenario) { return run_.emplace(SetupOf(scenario), folder_.Path()); }
  std::string Folder() const { return folder_.Path().string(); }

 private:
  TemporaryFolder folder_;
  std::optional<ScenarioRun> run_;
};

TEST_F(WholeRunTest, AWrongPayoutFailsTheTablesScenario) {
  ScenarioRun& run = Start("digits");
  // Every frame is changed on its way to the client, so an amount of 45 would arrive as 145 while
  // the simulated server keeps the true figure.
  run.Device.WebSockets.Intercept = [](SocketFrame& frame) { frame.Text = Inflate(frame.Text, "amount"); };
  EXPECT_THAT(run.PlayToEnd(), HasLine(AllOf(HasSubstr("FAIL: "), HasSubstr("145"))));
}

TEST_F(WholeRunTest, WrongWinningsFailTheServerBetsAtEveryTable) {
  ScenarioRun& run = Start("server-bets");
  run.Device.Http.Intercept = [](HttpExchange& exchange) {
    // Only the reply is edited and the request stays as it was sent, so the bets are settled
    // correctly and just the reported winnings are wrong.
    exchange.EditReply = [](std::optional<HttpResponse>& reply) { reply->Body = Inflate(reply->Body, "winnings"); };
  };
  // Each figure is a true one with a 1 in front, such as 360 turned into 1360. All four have to be
  // reported, so a run that stopped at its first failure would not do.
  EXPECT_THAT(run.PlayToEnd(), AllOf(HasLine(HasSubstr("win 1360,")), HasLine(HasSubstr("win 190,")),
                                     HasLine(HasSubstr("win 1900,")), HasLine(HasSubstr("win 1120,"))));
}

TEST_F(WholeRunTest, AnInvisibleCoverOnTheConfirmButtonIsFoundAndNoBetIsSent) {
  ScenarioRun& run = Start("spot-limit");
  // The button does not exist until the run has reached the table, so the cover has to wait for
  // it.
  ASSERT_TRUE(run.RunUntil([] { return FindNode(kConfirmButtonName) != nullptr; }, 30));
  const Node& confirm = *FindNode(kConfirmButtonName);
  Node& cover = confirm.Parent()->AddChild("Glass");
  // Copies only the RectTransform part of the node, so the cover takes the button's exact place
  // but keeps its own name and components. Being added last under the same parent, it lies in
  // front.
  static_cast<RectTransform&>(cover) = confirm;
  cover.Add<Image>(kClear).RaycastTarget = true;

  EXPECT_THAT(run.PlayToEnd(), HasLine(AllOf(HasSubstr("blocked by"), HasSubstr("/Glass"))));
  // The report alone is not enough: a click that went through the cover would show up here as a
  // bet.
  EXPECT_THAT(run.Device.Http.DeliveredTo("POST", "/bets"), IsEmpty());
}

TEST_F(WholeRunTest, WithoutAServerTheRunFailsButStillEndsAndKeepsThePasswordToItself) {
  ScenarioRun& run = Start("server-bets");
  // With no server the login cannot succeed, and the scenario is left in the Login scene.
  run.Device.Http.Server = nullptr;
  EXPECT_THAT(run.PlayToEnd(), AllOf(HasLine(HasSubstr(R"(but is "Login")")), HasLine(HasSubstr("cannot go on"))));
  // The closing line must still be written, which shows that the run ended by itself and did not
  // hang on a wait.
  EXPECT_THAT(run.LogLines().back(), HasSubstr("Finished with 3 failed checks"));
  EXPECT_FALSE(run.Device.Log.Mentions(house::DefaultAccounts().front().Password));
}

TEST_F(WholeRunTest, ATableThatVanishesDuringAWaitEndsTheScenarioWithAFailure) {
  ScenarioRun& run = Start("cards");
  run.RunToSecondOfRound("cards", 30);
  // Takes the table away while the scenario is in the middle of a round. ElementsAre allows
  // exactly one failure, so the steps that can no longer be done must not each add their own.
  Scenes::Load(kLobbyScene);
  EXPECT_THAT(run.PlayToEnd(), testing::ElementsAre(HasSubstr("cannot go on in the scene Lobby")));
}

TEST_F(WholeRunTest, ARunThatIsCutShortIsAFailure) {
  ScenarioRun& run = Start("location-gate");
  run.RunSeconds(1);
  // Stops the director before it can write its closing line. No check has failed by then, so the
  // missing line itself has to count as the failure.
  UiTestDirector::Current().StopAllRoutines();
  EXPECT_THAT(run.PlayToEnd(), HasLine(HasSubstr("last line")));
}

TEST_F(WholeRunTest, TheLoginMayComeFromTheSettingsAndAStoredSessionSkipsIt) {
  ScenarioRun& run = Start("lobby");
  const house::Account account = house::DefaultAccounts().front();
  // The settings are filled before the launch, so the login of this run can take the phone and the
  // password from them.
  run.Device.Settings.Values = {{"runner_phone", account.Phone}, {"runner_password", account.Password}};
  run.LaunchClient({"--runner", "--scenario", "lobby", "--out", Folder()});
  EXPECT_THAT(run.PlayToEnd(), IsEmpty());

  // Without the runner's own switch, its other switches mean nothing.
  run.LaunchClient({"--fresh-session", "--scenario", "lobby", "--out", Folder()});
  run.RunSeconds(1);
  EXPECT_EQ(FindComponent<UiTestDirector>(), nullptr);

  // This launch leaves out --fresh-session and finds the session that the first one stored. That
  // is why a single login request is on record although the lobby was played twice.
  run.LaunchClient({"--runner", "--scenario", "lobby", "--out", Folder()});
  EXPECT_THAT(run.PlayToEnd(), IsEmpty());
  EXPECT_EQ(run.Device.Http.DeliveredTo("POST", "/auth/login").size(), 1u);
}

// A name that only one side knows would silently play the tour, or never be played.
TEST(ScenarioListTest, TheSimulatorAndTheRunnerKnowTheSameScenarios) {
  std::vector<std::string_view> known;
  std::vector<std::string_view> set_up;
  for (const runner::Scenario& scenario : runner::AllScenarios()) known.push_back(scenario.Name);
  for (const ScenarioSetup& setup : AllScenarioSetups()) set_up.push_back(setup.Name);
  // The order may differ, but a name that is missing, added or listed twice on one side fails.
  EXPECT_THAT(set_up, testing::UnorderedElementsAreArray(known));
  EXPECT_EQ(runner::FindScenario("mistyped").Name, "tour");
  EXPECT_EQ(SetupOf("mistyped").Name, "tour");
}

}  // namespace
}  // namespace baize
