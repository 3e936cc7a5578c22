// The keyboard on a pseudo-terminal: keys typed arrive decoded, waiting sleeps until a key or
// a resize, a resize reaches the screen, and the terminal's answers are waited for once.
#include "platform/terminal/keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/terminal_conversation/terminal_signals.h"

namespace veldrix::platform::terminal {
namespace {

using Clock = std::chrono::steady_clock;

// The test plays the terminal on the master end of the pseudo-terminal, while the screen and the
// keyboard work on the slave end. What Type writes to master_ is what keyboard_ decodes, and what
// screen_ draws can be read back from master_.
class KeyboardOnTerminal : public testing::Test {
 protected:
  void SetUp() override {
    winsize size{25, 80, 0, 0};
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    ASSERT_TRUE(InstallSignalHandlers());
    const Result<void> opened = screen_.OpenOn(slave_, slave_, "xterm-256color", ScreenSettings{});
    ASSERT_TRUE(opened) << opened.error().why;
  }
  void TearDown() override {
    screen_.Close();
    RemoveSignalHandlers();
    close(master_);
    close(slave_);
  }
  void Type(const char* bytes) {
    ASSERT_EQ(write(master_, bytes, strlen(bytes)), static_cast<ssize_t>(strlen(bytes)));
  }
  // Waits as the program does until a key comes, at most about a second.
  std::optional<KeyPress> NextKey() {
    // Polling again after each short wait is also what lets a lone Esc through: no further byte
    // follows it, only time passes.
    for (int i = 0; i < 100; ++i) {
      if (auto press = keyboard_.Poll()) return press;
      keyboard_.WaitForInput(10);
    }
    return std::nullopt;
  }

  int master_ = -1, slave_ = -1;
  TerminalScreen screen_;
  // Built from screen_, so it must stay declared after it: members are constructed in declaration
  // order.
  TerminalKeyboard keyboard_{screen_};
};

TEST_F(KeyboardOnTerminal, TypedKeysArriveDecoded) {
  Type("\x1b[1;5Da\x1b[2~");
  std::optional<KeyPress> ctrl_left = NextKey();
  ASSERT_TRUE(ctrl_left);
  EXPECT_EQ(ctrl_left->key, (PcKey{0, 115}));
  EXPECT_EQ(NextKey()->key, (PcKey{'a', 30}));
  EXPECT_EQ(NextKey()->key, (PcKey{0, 82}));
  EXPECT_EQ(keyboard_.ShiftState(), kShiftInsert);
  // A lone Esc comes through once its wait is over.
  Type("\x1b");
  std::optional<KeyPress> esc = NextKey();
  ASSERT_TRUE(esc);
  EXPECT_EQ(esc->key, (PcKey{27, 1}));
}

TEST_F(KeyboardOnTerminal, WaitSleepsUntilTheTimeoutOrAKey) {
  auto start = Clock::now();
  keyboard_.WaitForInput(150);
  // The bound is 10 ms under the 150 asked for, which leaves room for timer rounding.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(140));
  EXPECT_FALSE(keyboard_.Poll());

  std::thread typist([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Type("x");
  });
  start = Clock::now();
  // The key comes about 30 ms into a wait of up to 2000, so a return within 1000 shows that the
  // key ended it and not the timeout.
  keyboard_.WaitForInput(2000);
  typist.join();
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(keyboard_.Poll()->key, (PcKey{'x', 45}));
}

TEST_F(KeyboardOnTerminal, AnswersAreWaitedForOnceAndKeysTypedMeanwhileStayQueued) {
  keyboard_.SendQueries("xterm-256color");
  std::thread terminal([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Type("a\x1b[6;16;8t\x1b[?62;4cb");
  });
  const TerminalAnswers answers = keyboard_.AwaitAnswers();
  terminal.join();
  EXPECT_TRUE(answers.device_attributes);
  EXPECT_TRUE(answers.sixel);
  EXPECT_EQ(answers.cell_width, 8);
  EXPECT_EQ(answers.cell_height, 16);
  EXPECT_EQ(NextKey()->key, (PcKey{'a', 30}));
  EXPECT_EQ(NextKey()->key, (PcKey{'b', 48}));
}

TEST_F(KeyboardOnTerminal, ATerminalThatDoesNotAnswerIsGivenTheWaitOnlyOnce) {
  keyboard_.SendQueries("xterm-256color");
  auto start = Clock::now();
  EXPECT_FALSE(keyboard_.AwaitAnswers().device_attributes);
  const auto waited = Clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(kAnswerWaitMs - 10));
  EXPECT_LT(waited, std::chrono::milliseconds(1000));
  // The answer that comes late is still kept, but waited for no more.
  Type("\x1b[6;16;8t");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  start = Clock::now();
  EXPECT_EQ(keyboard_.AwaitAnswers().cell_width, 8);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kAnswerWaitMs / 2));
}

TEST_F(KeyboardOnTerminal, ResizeWakesTheWaitAndReachesTheScreen) {
  winsize smaller{20, 60, 0, 0};
  ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &smaller), 0);
  std::thread resizer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The pseudo-terminal is not this process's controlling terminal, so the size change above
    // brings no signal and the test raises one. raise() signals the calling thread, so the waiting
    // thread's call is not interrupted and must be woken by what the handler does.
    raise(SIGWINCH);
  });
  auto start = Clock::now();
  keyboard_.WaitForInput(2000);
  resizer.join();
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
  keyboard_.Poll();
  const TerminalGeometry size = screen_.TerminalSize();
  EXPECT_EQ(size.rows, 20);
  EXPECT_EQ(size.columns, 60);
  // The screen now asks for a larger terminal instead of drawing off its edge.
  std::array<uint8_t, kTextPageBytes> page{};
  screen_.Present(page, Cursor{}, 0);
  std::string seen;
  char buffer[8192];
  for (int i = 0; i < 20 && seen.find("enlarge") == std::string::npos; ++i) {
    // Non-blocking, so an empty read falls through to the sleep and the loop ends after 20 tries.
    // The output can arrive in pieces, which seen joins.
    fcntl(master_, F_SETFL, O_NONBLOCK);
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0)
      seen.append(buffer, static_cast<size_t>(n));
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_NE(seen.find("Please enlarge the terminal to 80 x 25"), std::string::npos);
}

}  // namespace
}  // namespace veldrix::platform::terminal
