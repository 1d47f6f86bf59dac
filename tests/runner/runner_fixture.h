// A director that plays no scenario, in front of an empty canvas, for tests of what the scenarios are built from.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "runner/output.h"
#include "runner/ui_test_director.h"
#include "tests/support/app_fixture.h"
#include "tests/support/temporary_folder.h"

namespace baize::runner {

class RunnerFixture : public EngineFixture {
 protected:
  RunnerFixture() {
    Launch({"--runner", "--out", Folder.Path().string()}).AddLoadStep(UiTestDirector::Bootstrap);
    Screen = Node::Create("Screen");
    Screen->Add<Canvas>();
    RunFrames();
    UiTestDirector::Current().StopAllRoutines();
  }

  void Play(Routine routine) {
    const RoutineHandle handle = UiTestDirector::Current().StartRoutine(std::move(routine));
    EXPECT_TRUE(RunUntil([&] { return !handle; }, 300));
  }

  const std::string& LastLine() const { return Device.Log.Lines().back(); }
  static int Failures() { return UiTestDirector::FailureCount(); }

  TemporaryFolder Folder;
  Ref<Node> Screen;
};

}  // namespace baize::runner
