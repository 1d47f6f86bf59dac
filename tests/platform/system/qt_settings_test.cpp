/*
 * Tests the settings port on a real file in a temporary folder. Values written by hand must be
 * read whole, written text must reach the disk unchanged, and an unusable path must cost one log
 * line while the values go on working in memory.
 */
#include "platform/system/qt_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/qt_application.h"
#include "sim/ports/virtual_log.h"
#include "tests/support/temporary_folder.h"

namespace baize {
namespace {

class SettingsFileTest : public testing::Test {
 protected:
  SettingsFileTest() { EnsureQtApplication(); }

  TemporaryFolder folder;
  // Must be declared after folder, because members are initialised in that order.
  const std::string file = (folder.Path() / "baize.conf").string();
  VirtualLog log;
};

TEST_F(SettingsFileTest, SavesAnyTextAtOnceAndReadsWhatWasWrittenByHand) {
  // Qt's INI format takes an unquoted comma as a list separator, so the password has to be put
  // together again from its parts.
  std::ofstream(file) << "[General]\nrunner_password=one,two\nwindow_mode=1\n";
  const auto settings = MakeSettingsPort(log, file);
  EXPECT_EQ(settings->Read("runner_password"), "one,two");
  settings->Remove("window_mode");
  for (const std::string text : {R"({"name":"Zoë, \"Z\"; =#"})", "@Invalid()", " two\nlines ", ""}) {
    settings->Write("session_user", text);
    // Qt shares what it knows of a file between its readers, so only a copy shows what reached the disk.
    const std::string copy = file + std::to_string(text.size());
    // This copy fails if its target exists, so each text needs a length of its own, as the length
    // ends the file name.
    std::filesystem::copy(file, copy);
    EXPECT_EQ(MakeSettingsPort(log, copy)->Read("session_user"), text);
    EXPECT_EQ(MakeSettingsPort(log, copy)->Read("window_mode"), std::nullopt);
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsFileTest, RunsOnWithOneLogLineWhenTheFileIsUnusable) {
  std::filesystem::create_directory(file);
  const auto settings = MakeSettingsPort(log, file);
  settings->Write("window_mode", "0");
  settings->Write("window_mode", "1");
  EXPECT_EQ(settings->Read("window_mode"), "1");
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace baize
