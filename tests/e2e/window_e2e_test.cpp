// The real program in its window on a private X server (Xvfb): it sleeps while nothing on the
// screen blinks, and a window destroyed or a display lost from outside ends it as a hang-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "program_home.h"
#include "program_process.h"
#include "xvfb_display.h"

namespace veldrix::e2e {
namespace {

class WindowOnXvfb : public ProgramHome {
 protected:
  void SetUp() override {
    if (!XvfbAvailable()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ProgramHome::SetUp();
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start";
  }
  // The program in its window, on this test's display only.
  ProcessSetup Window(std::vector<std::string> arguments = {}) {
    ProcessSetup setup{home_, {(home_ / "veldrix2").string(), "--window"}, {}, {}};
    for (std::string& word : arguments) setup.argv.push_back(std::move(word));
    setup.setenv = {{"DISPLAY", display_.name()}, {"SDL_AUDIODRIVER", "dummy"}};
    setup.unsetenv = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VELDRIX_DISPLAY"};
    return setup;
  }
  // What the program costs while left alone for `seconds`.
  static ProcessCost IdleCost(pid_t pid, int seconds) {
    const ProcessCost before = CostOf(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const ProcessCost after = CostOf(pid);
    return {after.cpu_ticks - before.cpu_ticks, after.switches - before.switches};
  }

  XvfbDisplay display_;
};

TEST_F(WindowOnXvfb, SleepsUnlessSomethingBlinks) {
  ProgramProcess program(Window({"PROFIT.VEL"}));
  const std::string window = display_.WaitForWindow();
  ASSERT_FALSE(window.empty()) << program.Errors();
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the first screen is drawn

  // The Main Menu shows no cursor and nothing blinks: the program waits for events alone.
  const ProcessCost menu = IdleCost(program.pid(), 2);
  EXPECT_LE(menu.switches, 4) << "wake-ups at the Main Menu in 2 s";
  EXPECT_LE(menu.cpu_ticks, 2) << "CPU ticks at the Main Menu in 2 s";

  // The Save Table dialog's cursor blinks (it changes about 8.75 times a second): each change
  // costs a wake-up and the drawing's round trip to the server, no more.
  display_.Keys(window, "c s");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const ProcessCost dialog = IdleCost(program.pid(), 2);
  EXPECT_GE(dialog.switches, 10) << "the cursor does not blink";
  EXPECT_LE(dialog.switches, 2 * 9 * 3) << "wake-ups with a blinking cursor in 2 s";
  EXPECT_LE(dialog.cpu_ticks, 10) << "CPU ticks with a blinking cursor in 2 s";
}

// Without a window manager nobody takes SDL's request for full screen: the window covers the
// display itself, the screen filling it at 4:3, and the second Alt+Enter puts it back.
TEST_F(WindowOnXvfb, FullScreenWithoutAWindowManager) {
  XvfbDisplay own("1280x1024x24");
  ASSERT_FALSE(own.name().empty());
  ProcessSetup setup = Window();
  setup.setenv[0].second = own.name();
  ProgramProcess program(setup);
  const std::string window = own.WaitForWindow();
  ASSERT_FALSE(window.empty()) << program.Errors();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::string before = own.Xdotool("getwindowgeometry " + window);
  EXPECT_NE(before.find("Geometry: 768x576"), std::string::npos) << before;
  own.Keys(window, "alt+Return");
  const std::string full = own.Xdotool("getwindowgeometry " + window);
  EXPECT_NE(full.find("Position: 0,0"), std::string::npos) << full;
  EXPECT_NE(full.find("Geometry: 1280x1024"), std::string::npos) << full;
  own.Keys(window, "alt+Return");
  EXPECT_EQ(own.Xdotool("getwindowgeometry " + window), before) << "back as it was";
}

TEST_F(WindowOnXvfb, LostFromOutsideEndsAsAHangUp) {
  const struct {
    const char* name;
    bool stop_server;
  } ways[] = {
      {"destroyed by another client (xdotool windowclose)", false},
      {"its display went away", true},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    XvfbDisplay own;  // each way its own server: the second one ends it
    ASSERT_FALSE(own.name().empty());
    ProcessSetup setup = Window();
    setup.setenv[0].second = own.name();
    ProgramProcess program(setup);
    const std::string window = own.WaitForWindow();
    ASSERT_FALSE(window.empty()) << program.Errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (way.stop_server)
      own.Stop();
    else
      own.Xdotool("windowclose " + window);
    EXPECT_EQ(program.WaitForEnd(), "exit 129") << program.Errors();
    EXPECT_TRUE(program.Errors().empty()) << program.Errors();
  }
}

}  // namespace
}  // namespace veldrix::e2e
