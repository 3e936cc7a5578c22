// The chart shown below the command line, on a pseudo-terminal whose other side plays the
// terminal: it answers the queries (or does not, or late), and the test reads what the command
// wrote and checks that the terminal's settings after the command are those from before it and
// that nothing the command caused is left in the terminal's input for the shell.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "app_test_support.h"

namespace veldrix::app {
namespace {

struct Terminal {
  std::string answers;      // sent once the device attributes are asked; "" none
  int answer_after_ms = 0;  // how long after the question
  int signal = 0;           // sent to the command instead of answers, 0 none
  std::string environment;  // NAME=VALUE words for the command
  std::string options;      // after the chart command's own
};

Terminal Answering(std::string answers, int after_ms = 0, std::string environment = "") {
  Terminal terminal;
  terminal.answers = std::move(answers);
  terminal.answer_after_ms = after_ms;
  terminal.environment = std::move(environment);
  return terminal;
}

struct Session {
  std::string seen;  // everything the terminal was sent
  int status = -1;   // the command's, as the shell saw it
};

class InlineChart : public testing::WorkFolder {
 protected:
  // Runs the chart command in a shell on a new pseudo-terminal that plays `terminal`. The shell
  // then reads for half a second whatever is left in the terminal's input (into "left").
  Session RunOnTerminal(const Terminal& terminal) {
    Write("t.csv", "Sales,Q1,Q2\nNorth,12,7\nSouth,4,15\n");
    // The command in the foreground (a background one would ignore Ctrl+C), its number told
    // by the shell that becomes it.
    const std::string script =
        "ulimit -c 0; stty -g > before; sh -c 'echo \"PID=$$;\"; exec \"$@\"' - env " +
        terminal.environment + " " + VELDRIX_BINARY_DIR + "/veldrix2 chart t.csv --kind column " +
        terminal.options +
        "; echo \"STATUS=$?;\"; stty -g > after; "
        "stty -icanon min 0 time 5; cat > left; stty \"$(cat before)\"";
    int master = -1;
    winsize size{};
    size.ws_row = 40;
    size.ws_col = 100;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
      ::unsetenv("TMUX");
      ::unsetenv("STY");
      ::unsetenv("VELDRIX_GRAPHICS");
      ::unsetenv("VELDRIX_CHARSET");
      ::setenv("TERM", "xterm-256color", 1);
      ::execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    Session session;
    bool answered = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd entry{master, POLLIN, 0};
      if (::poll(&entry, 1, 100) <= 0) {
        if (::waitpid(child, nullptr, WNOHANG) == child) break;
        continue;
      }
      char buffer[4096];
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      session.seen.append(buffer, static_cast<size_t>(n));
      if (answered || session.seen.find("\x1b[c") == std::string::npos) continue;
      answered = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(terminal.answer_after_ms));
      if (terminal.signal != 0) {
        const size_t pid = session.seen.find("PID=");
        EXPECT_NE(pid, std::string::npos);
        if (pid != std::string::npos)
          ::kill(std::atoi(session.seen.c_str() + pid + 4), terminal.signal);
      } else if (!terminal.answers.empty()) {
        EXPECT_EQ(::write(master, terminal.answers.data(), terminal.answers.size()),
                  static_cast<ssize_t>(terminal.answers.size()));
      }
    }
    ::waitpid(child, nullptr, 0);
    ::close(master);
    const size_t status = session.seen.find("STATUS=");
    if (status != std::string::npos) session.status = std::atoi(session.seen.c_str() + status + 7);
    EXPECT_FALSE(Read("before").empty());
    EXPECT_EQ(Read("before"), Read("after")) << "the terminal's settings are as they were";
    EXPECT_EQ(Read("left"), "") << "nothing is left for the shell to read";
    return session;
  }
};

constexpr const char kKittyAnswers[] = "\x1b_Gi=31;OK\x1b\\\x1b[4;640;1000t\x1b[?62;22c";

TEST_F(InlineChart, AKittyTerminalGetsAnImageAndTheCursorBelowIt) {
  const std::string seen = RunOnTerminal(Answering(kKittyAnswers)).seen;
  const size_t image = seen.find("\x1b_Ga=T,f=100,q=2,c=");
  ASSERT_NE(image, std::string::npos) << seen.substr(0, 200);
  EXPECT_NE(seen.find("\x1b\\\r\n", image), std::string::npos) << "a newline after the image";
  EXPECT_EQ(seen.find("Legend"), std::string::npos) << "no text rendition besides";
  EXPECT_EQ(seen.find("i=31;OK"), std::string::npos) << "the answers are not echoed";
}

// Over a slow link the answers come long after the question: they are still read (and used),
// never left to be typed at the prompt.
TEST_F(InlineChart, LateAnswersAreReadAndUsed) {
  const Session session = RunOnTerminal(Answering(kKittyAnswers, 300));
  EXPECT_EQ(session.status, 0);
  EXPECT_NE(session.seen.find("\x1b_Ga=T,f=100,q=2,c="), std::string::npos);
}

TEST_F(InlineChart, ATerminalThatAnswersNothingGetsTheTextAfterTheWait) {
  const auto start = std::chrono::steady_clock::now();
  const std::string seen = RunOnTerminal({}).seen;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
  EXPECT_NE(seen.find("Legend"), std::string::npos);
  EXPECT_NE(seen.find("\x1b[0;31m"), std::string::npos) << "the tiles in colour";
  // The queries, and no query answered shows on the screen.
  EXPECT_NE(seen.find("\x1b[c"), std::string::npos);
}

TEST_F(InlineChart, NoColorKeepsTheCharactersOnly) {
  const std::string seen = RunOnTerminal(Answering("\x1b[?62;22c", 0, "NO_COLOR=1")).seen;
  EXPECT_NE(seen.find("Legend"), std::string::npos);
  EXPECT_EQ(seen.find("\x1b[0;31m"), std::string::npos);
}

// A terminal whose character set is not UTF-8 gets no byte it would take for something else
// (C1 control codes on an 8-bit terminal).
TEST_F(InlineChart, OutsideUtf8NoByteAbove127IsWritten) {
  for (const char* environment : {"LC_ALL=C", "LC_ALL=C.UTF-8 VELDRIX_CHARSET=ascii"}) {
    SCOPED_TRACE(environment);
    const std::string seen = RunOnTerminal(Answering("\x1b[?62;22c", 0, environment)).seen;
    EXPECT_NE(seen.find("Legend"), std::string::npos);
    size_t high = 0;
    while (high < seen.size() && static_cast<unsigned char>(seen[high]) < 0x80) ++high;
    EXPECT_EQ(high, seen.size()) << "a byte above 127 in: " << seen.substr(high, 40);
  }
  const std::string utf8 = RunOnTerminal(Answering("\x1b[?62;22c", 0, "LC_ALL=C.UTF-8")).seen;
  EXPECT_NE(utf8.find("▀"), std::string::npos) << "UTF-8 keeps its blocks";
}

// --format is obeyed on a terminal: text where the terminal could show an image, and a refusal
// for bytes that would garble it.
TEST_F(InlineChart, TheFormatAskedForIsObeyedOrRefused) {
  const std::string sixel = "\x1b[?63;4;22c";
  Terminal text = Answering(sixel);
  text.options = "--format text";
  const Session as_text = RunOnTerminal(text);
  EXPECT_EQ(as_text.status, 0);
  EXPECT_NE(as_text.seen.find("Legend"), std::string::npos);
  EXPECT_EQ(as_text.seen.find("\x1bP"), std::string::npos) << "no sixel";
  EXPECT_EQ(as_text.seen.find("\x1b[c"), std::string::npos) << "nothing asked";
  for (const char* options : {"--format png", "--format pbm", "--format snapshot", "-o -",
                              "-o /dev/stdout", "-o /dev/tty --format png"}) {
    SCOPED_TRACE(options);
    Terminal binary = Answering(sixel);
    binary.options = options;
    const Session refused = RunOnTerminal(binary);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.seen.find("is a terminal; binary output goes to -o FILE or a pipe"),
              std::string::npos)
        << refused.seen.substr(0, 300);
    EXPECT_EQ(refused.seen.find("PNG"), std::string::npos) << "no image bytes";
  }
}

// Every signal that ends the command while the terminal has no echo puts the echo back: the
// same restore as the full screen's, not a list of its own.
TEST_F(InlineChart, EverySignalThatEndsTheCommandRestoresTheTerminal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
                           SIGABRT, SIGXCPU, SIGPROF, SIGVTALRM, SIGPWR}) {
    SCOPED_TRACE(strsignal(signal));
    Terminal terminal;
    terminal.answer_after_ms = 50;
    terminal.signal = signal;
    const Session session = RunOnTerminal(terminal);
    EXPECT_EQ(session.status, 128 + signal);
  }
}

}  // namespace
}  // namespace veldrix::app
