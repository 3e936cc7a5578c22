// The key notation of the headless keyboard, and how scripted keys come out of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/key_codes.h"

namespace veldrix::platform {
namespace {

using headless::ParseKeyScript;
using headless::ScriptStep;

// Checks the key notation in two stages: first the parser alone, which turns a script into steps
// that are either a key press or a pause, then the keyboard that plays such steps. The keyboard
// runs on a virtual clock, so pauses cost no real time and the tests can name exact milliseconds.
// Polling takes keys in script order, and the shift state and the end-of-script count change as
// polls are made.
struct Expected {
  uint8_t ascii;
  uint8_t scan;
  uint8_t shift = 0;
  int pause_ms = 0;
};

// The ASCII code and the scan code together identify a key: Right and KP6 share scan 77, but only
// KP6 carries '6'. Ctrl with a letter gives the letter's place in the alphabet in either case, so
// Ctrl+C is 3 and Ctrl+z is 26.
TEST(KeyScript, ParsesTextNamedKeysRawKeysAndPauses) {
  struct {
    const char* script;
    std::vector<Expected> steps;
  } const kCases[] = {
      {"\"aB 1\"", {{'a', 30}, {'B', 48, kShiftLeft}, {' ', 57}, {'1', 2}}},
      {"Enter Esc Backspace Tab", {{13, 28}, {27, 1}, {8, 14}, {9, 15}}},
      {"Up Down Left Right Home End PgUp PgDn Ins Del",
       {{0, 72}, {0, 80}, {0, 75}, {0, 77}, {0, 71}, {0, 79}, {0, 73}, {0, 81}, {0, 82}, {0, 83}}},
      {"F1 F10 Alt+F1 Shift+Tab", {{0, 59}, {0, 68}, {0, 104, kShiftAlt}, {0, 15, kShiftLeft}}},
      {"Ctrl+Left Ctrl+Right Ctrl+End Ctrl+PgUp Ctrl+PgDn Ctrl+Break",
       {{0, 115, kShiftCtrl},
        {0, 116, kShiftCtrl},
        {0, 117, kShiftCtrl},
        {0, 132, kShiftCtrl},
        {0, 118, kShiftCtrl},
        {0, 0, kShiftCtrl}}},
      {"Ctrl+C Ctrl+z", {{3, 46, kShiftCtrl}, {26, 44, kShiftCtrl}}},
      {"KP6 KP0 KP.", {{'6', 77}, {'0', 82}, {'.', 83}}},
      {"Key(224,77) Key(0,0)", {{224, 77}, {0, 0}}},
      {"Wait(250) \"x\"", {{0, 0, 0, 250}, {'x', 45}}},
      {"Wait(0)", {}},  // no pause, and no key either
      {"Down\"X\"Enter", {{0, 80}, {'X', 45, kShiftLeft}, {13, 28}}},
      {"  \"\"  ", {}},
  };
  for (const auto& c : kCases) {
    const Result<std::vector<ScriptStep>> parsed = ParseKeyScript(c.script);
    ASSERT_TRUE(parsed) << c.script << ": " << parsed.error().why;
    const std::vector<ScriptStep>& steps = *parsed;
    // Must stop the test on a mismatch, because the loop below indexes both vectors with the same
    // i.
    ASSERT_EQ(steps.size(), c.steps.size()) << c.script;
    for (size_t i = 0; i < steps.size(); ++i) {
      const Expected& want = c.steps[i];
      // The parentheses keep the macro from splitting its arguments at the comma inside the
      // braces.
      EXPECT_EQ(steps[i].press.key, (PcKey{want.ascii, want.scan}))
          << c.script << " step " << i << ": " << KeyName(steps[i].press.key);
      EXPECT_EQ(steps[i].press.shift, want.shift) << c.script << " step " << i;
      // Tells a pause from a null key: Wait(250) and Key(0,0) both have codes 0 and 0, but only
      // the first has a pause.
      EXPECT_EQ(steps[i].pause_ms, want.pause_ms) << c.script << " step " << i;
    }
  }
}

TEST(KeyScript, RefusesWordsItDoesNotKnow) {
  // Names are case-sensitive, so "enter" fails although Ctrl+z parses. Wait(1234567890) is refused
  // even though the number fits in 32 bits.
  for (const char* script : {"\"open", "Enterr", "F11", "F0", "Wait(x)", "Wait(1234567890)",
                             "Key(300,1)", "Key(1)", "Key(a,b)", "Ctrl+", "Ctrl+1", "enter"}) {
    const Result<std::vector<ScriptStep>> parsed = ParseKeyScript(script);
    ASSERT_FALSE(parsed) << script;
    EXPECT_FALSE(parsed.error().why.empty()) << script;
  }
}

class ScriptedKeys : public ::testing::Test {
 protected:
  headless::VirtualClock clock;
  // Declared after the clock it is built on, since members are initialised in declaration order.
  headless::ScriptedKeyboard keyboard{clock};
};

TEST_F(ScriptedKeys, APauseHoldsBackTheNextKeyInVirtualTime) {
  keyboard.Type("\"a\" Wait(300) \"b\"");
  ASSERT_TRUE(keyboard.Poll().has_value());
  EXPECT_FALSE(keyboard.Poll().has_value());
  keyboard.WaitForInput(1000);  // wakes when the pause is over, not later
  EXPECT_EQ(clock.NowMs(), 300);
  auto b = keyboard.Poll();
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->key.ascii, 'b');
  EXPECT_TRUE(keyboard.ScriptUsedUp());
}

TEST_F(ScriptedKeys, InsTogglesTheInsertStateEveryKeyCarries) {
  keyboard.Type("\"a\" Ins \"b\" Ins");
  EXPECT_EQ(keyboard.Poll()->shift & kShiftInsert, 0);
  // The press of Ins already carries the new state, not the one before it.
  EXPECT_EQ(keyboard.Poll()->shift & kShiftInsert, kShiftInsert);
  EXPECT_EQ(keyboard.ShiftState(), kShiftInsert);
  EXPECT_EQ(keyboard.Poll()->shift, kShiftInsert);
  // Takes the second Ins; until it is polled, the insert state stays on.
  keyboard.Poll();
  EXPECT_EQ(keyboard.ShiftState(), 0);
}

TEST_F(ScriptedKeys, EndsTheRunWhenPollingGoesOnAfterTheLastKey) {
  keyboard.SetPollsAfterEnd(3);
  keyboard.Type("Enter");
  ASSERT_TRUE(keyboard.Poll().has_value());
  // Three empty polls are allowed, and the fourth throws, which breaks a loop that would otherwise
  // poll forever.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(keyboard.Poll().has_value());
  EXPECT_THROW(keyboard.Poll(), KeyScriptEnded);
  // More keys start the count again.
  keyboard.Type("Esc");
  EXPECT_TRUE(keyboard.Poll().has_value());
  EXPECT_FALSE(keyboard.Poll().has_value());
}

TEST_F(ScriptedKeys, TheTickCounterRunsAt18Point2HzAndWrapsAtMidnight) {
  EXPECT_EQ(clock.Ticks(), 0u);
  clock.Advance(1000);
  EXPECT_EQ(clock.Ticks(), 18u);
  clock.Advance(9000);
  // Ticks come from the total time: 10 s at 18.2065 Hz is 182, where adding 18 for each second
  // would give 180.
  EXPECT_EQ(clock.Ticks(), 182u);
  // The last tick of the BIOS day (0x1800B0 ticks), then the first of the next.
  int64_t last_tick_ms = (int64_t{0x1800AF} * 65536 * 1000 + 1193182 - 1) / 1193182;
  clock.Advance(last_tick_ms - clock.NowMs());
  EXPECT_EQ(clock.Ticks(), 0x1800AFu);
  // A tick lasts about 54.9 ms, so 55 ms from the start of the last one is just enough to reach
  // midnight.
  clock.Advance(55);
  EXPECT_EQ(clock.Ticks(), 0u);
}

}  // namespace
}  // namespace veldrix::platform
