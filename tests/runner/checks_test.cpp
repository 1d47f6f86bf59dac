/*
 * Plays the runner's checks, waits and audits against readings and nodes that the test controls,
 * then looks at the failure count and the last log line. Play runs frames until a routine has
 * ended, so its result is in place for the next statement. The count adds up within a test, so a
 * later expected number includes the earlier failures.
 */
#include "runner/checks/checks.h"

#include <fstream>

#include "runner/checks/waits.h"
#include "runner/probes/view_probes.h"
#include "tests/runner/runner_fixture.h"

namespace baize::runner {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

using RunnerChecksTest = RunnerFixture;

TEST_F(RunnerChecksTest, ChangesAreJudgedBothWaysAndAFailureListsTheSamples) {
  int reads = 0;
  // The value changes with each read and not with time, so any two readings in a row differ.
  const auto blinking = [&] { return std::string(++reads % 2 ? "on" : "off"); };
  const auto still = [] { return std::string("on"); };
  Play(CheckChangesRoutine("lamp", blinking, Expect::Changing));
  Play(CheckChangesRoutine("lamp", still, Expect::Steady));
  EXPECT_EQ(Failures(), 0);

  Play(CheckChangesRoutine("lamp", blinking, Expect::Steady));
  EXPECT_THAT(LastLine(), HasSubstr("FAIL: lamp is steady: no, saw on, off"));
  Play(CheckChangesRoutine("lamp", still, Expect::Changing));
  EXPECT_EQ(Failures(), 2);
}

TEST_F(RunnerChecksTest, AReadingThatMustStayFailsWhenItFlickersOrIsStuckAtAnother) {
  int reads = 0;
  // Only the seventh reading differs, so the routine has to take at least seven and judge each of
  // them, not just the first and the last.
  const auto flickering = [&] { return std::string(++reads == 7 ? "on" : "off"); };
  const auto still = [] { return std::string("off"); };
  Play(CheckStaysRoutine("lamp", still, "off"));
  EXPECT_EQ(Failures(), 0);
  Play(CheckStaysRoutine("lamp", flickering, "off"));
  Play(CheckStaysRoutine("lamp", still, "on"));
  EXPECT_EQ(Failures(), 2);
}

TEST_F(RunnerChecksTest, ADelayMustBeMeasuredAndShort) {
  // A negative delay fails however small it is, and the limit belongs to the passing side: 0.25
  // passes and 0.26 does not.
  for (const auto& [seconds, passes] : {std::pair{-1.0, false}, {0.0, true}, {0.25, true}, {0.26, false}}) {
    EXPECT_EQ(CheckDelay(seconds, "the light"), passes) << seconds;
  }
  EXPECT_EQ(Failures(), 2);
}

// The first audit passes because the picture itself is clear, the second because the group's alpha
// of 0 hides a white picture. At an alpha of 0.5 the same picture can be seen, and the failure
// names it by its path.
TEST_F(RunnerChecksTest, AnAuditFailsOnlyForAPanelThatCanBeSeen) {
  CanvasGroup& group = Screen->Add<CanvasGroup>();
  Image& picture = Screen->AddChild("Panel").AddChild("Picture").Add<Image>(kClear);
  Play(PanelAuditRoutine("Panel", "a clear panel"));
  picture.Tint = kWhite;
  group.Alpha = 0;
  Play(PanelAuditRoutine("Panel", "a faded panel"));
  EXPECT_EQ(Failures(), 0);

  group.Alpha = 0.5f;
  Play(PanelAuditRoutine("Panel", "a panel"));
  EXPECT_EQ(Failures(), 1);
  EXPECT_THAT(LastLine(), HasSubstr("Screen/Panel/Picture"));
}

// The canvas is empty and no table exists, so none of these conditions can come true. Each routine
// must give up by itself with one failure, before Play's own limit of 300 is reached.
TEST_F(RunnerChecksTest, EveryWaitEndsAtItsDeadlineWithOneFailure) {
  Play(WaitForSceneRoutine("Nowhere", 2));
  Play(WaitFreshBettingRoutine(10, 2, GetViewStatusLine));
  Play(CollectUntilFreshBettingRoutine("no table", 10));
  Play(WaitTimerEqualsRoutine(10, 2));
  EXPECT_EQ(Failures(), 4);
}

TEST(RunnerProbesTest, ACountdownIsSecondsOrMinutesAndSeconds) {
  // 1:05 is 60 + 5, or 65, with or without the leading zero. Placeholders and cut-off text give
  // -1, which keeps them apart from a real 0.
  const std::pair<std::string_view, int> cases[] = {{"45", 45}, {"0", 0},   {"01:05", 65}, {"1:05", 65},
                                                    {"", -1},   {"--", -1}, {"--:--", -1}, {"1:", -1}};
  for (const auto& [text, seconds] : cases) EXPECT_EQ(ParseCountdown(text), seconds) << text;
}

TEST_F(RunnerChecksTest, CapturesAreNumberedInOrderAndEveryMessageIsOneLine) {
  // Without a camera this writes a log line but uses up no number, so the first picture below is
  // still 001.
  Capture("no camera yet");
  Node::Create("Camera").Add<Camera>();
  UiTestDirector::Current().PrepareCameraAndCanvases();
  Capture("Digits: ../first round");
  // The same label again gets a file of its own through the number. Dots, slashes and spaces do
  // not reach the name, so a label cannot point outside the folder.
  Capture("Digits: ../first round");
  LogFail("two\nlines");
  EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "001-digits-first-round.png"));
  EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "002-digits-first-round.png"));

  std::ifstream log(Folder.Path() / kLogFileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  // Exactly three lines are expected: the two captures that worked add none, and the line break in
  // the message has become a space.
  EXPECT_THAT(lines, ElementsAre(HasSubstr("Scenario"), HasSubstr("No camera"),
                                 MatchesRegex(R"([0-9]{4}-..-.. ..:..:..\.[0-9]{3} FAIL: two lines)")));
}

}  // namespace
}  // namespace baize::runner
