// The window asked for where there is no display to show it on: one clear line and status 1,
// never a window nobody can see.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "app/app_test_support.h"

namespace veldrix::app {
namespace {

using testing::WorkFolder;

class WindowWithoutDisplay : public WorkFolder {};

TEST_F(WindowWithoutDisplay, SaysSoAndEndsWithStatusOne) {
  const struct {
    const char* name;
    const char* environment;  // for env(1), after the display variables are removed
    const char* arguments;
  } cases[] = {
      {"--window, no DISPLAY", "", "--window"},
      {"VELDRIX_DISPLAY=window, no DISPLAY", "VELDRIX_DISPLAY=window", ""},
      {"DISPLAY pointing at no server", "DISPLAY=unix:/nonexistent/X0", "--window"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // timeout(1) ends a program that runs on unseen (status 124). SDL's D-Bus buffer is no
    // leak of ours (the sanitizer build).
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u VELDRIX_DISPLAY ") +
        "LSAN_OPTIONS=suppressions=" + VELDRIX_SOURCE_DIR +
        "/tests/support/third_party_leaks.supp:print_suppressions=0 " + c.environment +
        " timeout 20 " + VELDRIX_BINARY_DIR + "/veldrix2 " + c.arguments +
        " 2> .stderr < /dev/null > /dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(Read(".stderr"),
              "veldrix2: no display: set DISPLAY or WAYLAND_DISPLAY, or run in a terminal\n");
  }
}

}  // namespace
}  // namespace veldrix::app
