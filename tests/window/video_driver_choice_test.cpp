// Which of SDL's video drivers the window may use.
#include "platform/window/video_driver_choice.h"

#include <gtest/gtest.h>

namespace veldrix::platform::window {
namespace {

// Runs a table of environments through ChooseVideoDrivers and checks both the source and the
// driver list. A set SDL driver wins and leaves the list empty; otherwise the displays present
// name the drivers, x11 before wayland, and with neither the answer is kNoDisplay.
TEST(VideoDriverChoice, OnlyWhatShowsAWindowUnlessSdlVideoDriverIsSet) {
  using enum VideoDriverSource;
  const struct {
    VideoEnvironment environment;
    VideoDriverSource source;
    const char* drivers;
  } cases[] = {
      {{}, kNoDisplay, ""},  // never SDL's offscreen fallback
      {{"", "", ""}, kNoDisplay, ""},
      {{":0", std::nullopt, std::nullopt}, kDesktop, "x11"},
      {{std::nullopt, "wayland-0", std::nullopt}, kDesktop, "wayland"},
      {{":0", "wayland-0", std::nullopt}, kDesktop, "x11,wayland"},
      {{std::nullopt, std::nullopt, "offscreen"}, kUserChoice, ""},  // how the tests ask
      {{":0", std::nullopt, "wayland"}, kUserChoice, ""},
  };
  for (const auto& c : cases) {
    const VideoDriverChoice choice = ChooseVideoDrivers(c.environment);
    // Unset variables are traced as "-", which tells the first row from the second, where they are
    // empty strings.
    SCOPED_TRACE(c.environment.display.value_or("-") + " " +
                 c.environment.wayland_display.value_or("-") + " " +
                 c.environment.sdl_driver.value_or("-"));
    EXPECT_EQ(choice.source, c.source);
    EXPECT_EQ(choice.drivers, c.drivers);
  }
}

}  // namespace
}  // namespace veldrix::platform::window
