/*
 * Checks how options with values and plain switches are found among a program's arguments, by
 * exact and case-sensitive comparison.
 */
#include "engine/core/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace baize {
namespace {

// The runner's options come after switches of the client itself, and a mistyped one must not pass for another.
TEST(CommandLine, AnOptionIsAWholeArgumentAndItsValueTheNextOne) {
  struct Case {
    std::vector<std::string> Arguments;
    std::optional<std::string> Out;
  };
  // The first of two equal options wins. An option at the end has no value, and whatever follows
  // an option is its value, even if it looks like another option.
  const Case cases[] = {
      {{"baize", "--windowed", "--out", "runs"}, "runs"},
      {{"baize", "--out", "first", "--out", "second"}, "first"},
      {{"baize", "--out"}, std::nullopt},
      {{"baize", "--output", "runs"}, std::nullopt},
      {{"baize", "--OUT", "runs"}, std::nullopt},
      {{"baize", "--out", "--scenario"}, "--scenario"},
      {{"--out"}, std::nullopt},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ValueOfOption(each.Arguments, "--out"), each.Out) << each.Arguments.size() << " arguments";
  }
}

TEST(CommandLine, ASwitchMatchesOnlyItsWholeName) {
  const std::vector<std::string> arguments = {"baize", "--runner-log", "--Fresh-Session", "--runner"};
  EXPECT_TRUE(HasSwitch(arguments, "--runner"));
  EXPECT_FALSE(HasSwitch(arguments, "--fresh-session"));
  // "--run" begins two of the arguments, but a beginning is not a match.
  EXPECT_FALSE(HasSwitch(arguments, "--run"));
}

}  // namespace
}  // namespace baize
