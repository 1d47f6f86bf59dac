/*
 * Launches the engine with different displays, switches and saved settings, and checks the
 * resolution that the window mode controller asks for. By default the picture keeps a ratio of
 * about 2.167, so a 1920 by 1080 display gives 1920 by 886. Each launch applies its switches
 * afresh, while a choice made by key is stored and carries over to the next launch.
 */
#include "screens/window/window_mode_controller.h"

#include <gmock/gmock.h>

#include "engine/core/settings.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;
using Resolution = VirtualDisplay::Resolution;
using Switches = std::vector<std::string>;

constexpr Resolution kFullScreen{1920, 886, WindowMode::FullScreen};
constexpr Resolution kWindow{1632, 753, WindowMode::Windowed};

class WindowModeTest : public EngineFixture {
 protected:
  Resolution Open(Switches switches = {}) {
    Launch(std::move(switches)).AddLoadStep(WindowModeController::Bootstrap);
    RunFrames();
    return Shown();
  }
  Resolution Shown() const { return Device.Display.Resolutions.back(); }
};

TEST_F(WindowModeTest, SizesThePictureForTheDisplayAndTheSwitches) {
  const struct {
    DisplayInfo Screen;
    Switches Given;
    int Width, Height;
  } cases[] = {
      {{2560, 1080}, {}, 2340, 1080},
      {{1367, 768}, {}, 1366, 630},
      {{0, 0}, {}, 1920, 1080},
      {{1920, 1080}, {"--windowed", "--fullscreen"}, 1920, 886},
      {{3440, 1440, 0, 0, 3440, 1400}, {"--windowed"}, 2578, 1190},
      {{1290, 1024}, {"--windowed"}, 1096, 505},
      {{1920, 1080}, {"--min-aspect", " 1.5 "}, 1920, 1080},
      {{1920, 1080}, {"--min-aspect", "1", "--max-aspect", "15e-1"}, 1620, 1080},
      {{1920, 1080}, {"--min-aspect", "wide", "--min-aspect", "2"}, 1920, 960},
      {{1920, 1080}, {"--min-aspect"}, 1920, 886},
  };
  for (const auto& [screen, switches, width, height] : cases) {
    Device.Display.Screen = screen;
    const Resolution shown = Open(switches);
    EXPECT_EQ(std::pair(shown.Width, shown.Height), std::pair(width, height)) << testing::PrintToString(switches);
  }
}

TEST_F(WindowModeTest, IgnoresAspectsThatNoWindowCouldHave) {
  // The value 1e39 is too large for a float and 1e-60 too small. The same text is given as both
  // limits, so accepting either one could show in the result.
  for (const char* value : {"0", "-2", "nan", "inf", "1e39", "1e-60", "1,5"}) {
    EXPECT_EQ(Open({"--min-aspect", value, "--max-aspect", value}), kFullScreen) << value;
  }
}

TEST_F(WindowModeTest, CentresTheWindowTwoFramesAfterSizingIt) {
  Device.Display.Screen.WorkY = 40;
  EXPECT_EQ(Open({"--windowed"}), kWindow);
  RunFrames();
  EXPECT_TRUE(Device.Display.Moves.empty());
  RunFrames();
  // The left edge is half of what the width leaves over: (1920 - 1632) / 2 = 144.
  EXPECT_THAT(Device.Display.Moves, ElementsAre(VirtualDisplay::Place{144, 168}));
}

TEST_F(WindowModeTest, KeepsTheChoiceOfTheKeysButNotThatOfTheSwitches) {
  Open({"--windowed"});
  EXPECT_EQ(Open(), kFullScreen);
  PressKey(Key::Return);
  // Neither Return without Alt nor a repeat of a held F11 may switch the mode, so only the real
  // press below counts.
  Send(KeyPressed{.Code = Key::F11, .Repeat = true});
  PressKey(Key::F11);
  EXPECT_EQ(Shown(), kWindow);
  EXPECT_EQ(Settings::GetText("window_mode"), "1");

  EXPECT_EQ(Open({"--fullscreen"}), kFullScreen);
  // The fullscreen switch held for its own launch only and did not overwrite the stored choice.
  EXPECT_EQ(Open(), kWindow);
  Send(KeyPressed{.Code = Key::Return, .Alt = true});
  EXPECT_EQ(Shown(), kFullScreen);
  EXPECT_EQ(Open(), kFullScreen);
}

TEST_F(WindowModeTest, FollowsTheDisplaysSize) {
  Open();
  Device.Display.Screen = {2560, 1080};
  RunFrames(3);
  // The list holds exactly two entries, so frames without a change of display must not set the
  // resolution again.
  EXPECT_THAT(Device.Display.Resolutions, ElementsAre(kFullScreen, Resolution{2340, 1080, WindowMode::FullScreen}));
}

}  // namespace
}  // namespace baize
