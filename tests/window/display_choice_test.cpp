// Which display the interactive program takes.
#include "app/display_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veldrix::app {
namespace {

TEST(DisplayChoiceTest, FlagThenSettingThenWhatTheProcessHas) {
  using enum DisplayKind;
  struct Case {
    bool flag;
    std::optional<std::string> setting;
    bool terminal, desktop;
    DisplayKind expected;
    bool warns;
  };
  const Case cases[] = {
      {false, std::nullopt, true, true, kTerminal, false},    // started in a terminal on a desktop
      {false, std::nullopt, false, true, kWindow, false},     // started from a launcher
      {false, std::nullopt, false, false, kTerminal, false},  // nothing: the terminal says why
      {true, std::nullopt, true, false, kWindow, false},
      {true, "terminal", true, true, kWindow, false},  // the command line wins
      {false, "window", true, true, kWindow, false},
      {false, "terminal", false, true, kTerminal, false},
      {false, "", false, true, kWindow, false},
      {false, "tv", true, true, kTerminal, true},
      {false, "tv", false, true, kWindow, true},
  };
  for (const Case& c : cases) {
    const DisplayChoice choice =
        ChooseDisplay(DisplayFacts{c.flag, c.setting, c.terminal, c.desktop});
    EXPECT_EQ(choice.kind, c.expected)
        << c.flag << " " << c.setting.value_or("-") << " " << c.terminal << " " << c.desktop;
    EXPECT_EQ(!choice.warning.empty(), c.warns) << choice.warning;
  }
}

}  // namespace
}  // namespace veldrix::app
