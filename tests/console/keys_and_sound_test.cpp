// GETKEY, the whole-second wait and the three sound cues.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/sound.h"
#include "platform/key_codes.h"
#include "support/headless_console.h"

namespace veldrix {
namespace {

// Drives the key, delay and sound routines against a simulated machine and reads the results back
// from its clock, cursor and speaker. Each test scripts keys or sets the clock first, makes the
// call, then inspects h.machine. In the GETKEY test the A and Down are already queued and are
// dropped, so the b that arrives after the 200 ms wait is the key returned.
TEST(GetKey, IgnoresKeysTypedBeforeItWasCalledAndShowsTheCursorWhileWaiting) {
  veldrix::testing::HeadlessConsole h;
  h.machine.keyboard.SetShiftState(platform::kShiftInsert);
  h.Type("\"A\" Down Wait(200) \"b\"");
  console::KeyTriple key = console::GETKEY(h.console, 0x0607, 0, 12, 34);
  EXPECT_EQ(key.ascii, 'b');
  EXPECT_EQ(key.scan, platform::ScanForAscii('b'));
  EXPECT_EQ(key.shift, platform::kShiftInsert);
  // While it waited the cursor stood on (12, 34) in the shape asked for.
  const platform::Cursor& shown = h.machine.text.last_cursor;
  EXPECT_TRUE(shown.visible);
  EXPECT_EQ(shown.row, 12);
  EXPECT_EQ(shown.column, 34);
  EXPECT_EQ(shown.shape_start, 6);
  EXPECT_EQ(shown.shape_end, 7);
  EXPECT_FALSE(h.console.state().cursor_visible);
}

TEST(Delay, CountsClockTicksAndLeavesKeysQueued) {
  // The BIOS clock runs at about 18.2 ticks a second and the fraction is dropped: 4 seconds is
  // 72.8 ticks, so 72.
  struct {
    int seconds;
    int ticks;
  } const kTable[] = {{0, 0}, {1, 18}, {2, 36}, {3, 54}, {4, 72}, {5, 91}, {10, 182}};
  for (const auto& row : kTable) EXPECT_EQ(console::DelayTicks(row.seconds), row.ticks);

  veldrix::testing::HeadlessConsole h;
  h.Type("\"K\"");
  auto& clock = h.machine.clock;
  console::DELAY(h.console, 0);
  EXPECT_EQ(clock.NowMs(), 0);

  console::DELAY(h.console, 2);
  EXPECT_EQ(clock.Ticks(), 36u);
  EXPECT_LT(clock.NowMs(), 37 * 55);  // about 1.98 seconds, not a tick more

  // The clock has already moved on, so this wait is measured from its own start.
  uint32_t start = clock.Ticks();
  console::DELAY(h.console, 3);
  EXPECT_EQ(clock.Ticks() - start, 54u);

  const auto press = console::PollKeyPress(h.console);
  ASSERT_TRUE(press);
  EXPECT_EQ(press->key.ascii, 'K');
}

TEST(Delay, CountsAcrossMidnight) {
  veldrix::testing::HeadlessConsole h;
  auto& clock = h.machine.clock;
  // A second before the BIOS counter wraps (0x1800B0 ticks a day).
  clock.Advance(static_cast<int64_t>(0x1800B0 - 18) * 65536 * 1000 / 1193182);
  uint32_t before = clock.Ticks();
  int64_t start_ms = clock.NowMs();
  console::DELAY(h.console, 2);
  // The counter restarts during the wait, so a plain unsigned subtraction would give a huge
  // number; TicksSince allows for the wrap.
  EXPECT_GE(console::TicksSince(h.console, before), 36u);
  EXPECT_LT(clock.NowMs() - start_ms, 38 * 55);
}

TEST(Cues, PlayTheTwoTonesWithTheirRelativeLengths) {
  veldrix::testing::HeadlessConsole h;
  console::BEEP(h.console);
  console::ERRBUZZ(h.console);
  console::ErrorChirp(h.console);
  const auto& cues = h.machine.speaker.cues;
  ASSERT_EQ(cues.size(), 3u);
  for (const auto& cue : cues) {
    ASSERT_EQ(cue.size(), 2u);
    EXPECT_EQ(cue[0].divisor, 1331);
    EXPECT_EQ(cue[1].divisor, 1587);
  }
  const auto &beep = cues[0], &buzz = cues[1], &chirp = cues[2];
  EXPECT_EQ(beep[0].length, beep[1].length);
  EXPECT_EQ(buzz[0].length, buzz[1].length);
  // The cast keeps the fraction, which integer division would cut to 1.
  double ratio = static_cast<double>(chirp[1].length) / chirp[0].length;
  EXPECT_NEAR(ratio, 1.4, 0.06);
}

}  // namespace
}  // namespace veldrix
