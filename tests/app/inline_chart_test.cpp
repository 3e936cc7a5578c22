// The chart shown below the command line, on a pseudo-terminal whose other side plays the
// terminal: it answers the queries (or does not), and the test reads what the command wrote and
// checks that the terminal's settings after the command are those from before it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "app_test_support.h"

namespace veldrix::app {
namespace {

class InlineChart : public testing::WorkFolder {
 protected:
  // Runs the chart command in a shell on a new pseudo-terminal, answering the device
  // attributes query with `answers`; everything the terminal was sent.
  std::string RunOnTerminal(const std::string& answers, const std::string& environment = "") {
    Write("t.csv", "Sales,Q1,Q2\nNorth,12,7\nSouth,4,15\n");
    const std::string script = "stty -g > before; " + environment + " " + VELDRIX_BINARY_DIR +
                               "/veldrix2 chart t.csv --kind column; stty -g > after";
    int master = -1;
    winsize size{};
    size.ws_row = 40;
    size.ws_col = 100;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
      ::unsetenv("TMUX");
      ::unsetenv("STY");
      ::unsetenv("VELDRIX_GRAPHICS");
      ::setenv("TERM", "xterm-256color", 1);
      ::execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::string seen;
    bool answered = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd entry{master, POLLIN, 0};
      if (::poll(&entry, 1, 100) <= 0) {
        if (::waitpid(child, nullptr, WNOHANG) == child) break;
        continue;
      }
      char buffer[4096];
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      seen.append(buffer, static_cast<size_t>(n));
      if (!answered && !answers.empty() && seen.find("\x1b[c") != std::string::npos) {
        EXPECT_EQ(::write(master, answers.data(), answers.size()),
                  static_cast<ssize_t>(answers.size()));
        answered = true;
      }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(master);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(Read("before").empty());
    EXPECT_EQ(Read("before"), Read("after")) << "the terminal's settings are as they were";
    return seen;
  }
};

TEST_F(InlineChart, AKittyTerminalGetsAnImageAndTheCursorBelowIt) {
  const std::string seen = RunOnTerminal("\x1b_Gi=31;OK\x1b\\\x1b[4;640;1000t\x1b[?62;22c");
  const size_t image = seen.find("\x1b_Ga=T,f=100,q=2,c=");
  ASSERT_NE(image, std::string::npos) << seen.substr(0, 200);
  EXPECT_EQ(seen.substr(seen.size() - 4), "\x1b\\\r\n") << "a newline after the image";
  EXPECT_EQ(seen.find("Legend"), std::string::npos) << "no text rendition besides";
  EXPECT_EQ(seen.find("i=31;OK"), std::string::npos) << "the answers are not echoed";
}

TEST_F(InlineChart, ATerminalThatAnswersNothingGetsTheTextAfterTheWait) {
  const auto start = std::chrono::steady_clock::now();
  const std::string seen = RunOnTerminal("");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_NE(seen.find("Legend"), std::string::npos);
  EXPECT_NE(seen.find("\x1b[0;31m"), std::string::npos) << "the tiles in colour";
  // The queries, and no query answered shows on the screen.
  EXPECT_NE(seen.find("\x1b[c"), std::string::npos);
}

TEST_F(InlineChart, NoColorKeepsTheCharactersOnly) {
  const std::string seen = RunOnTerminal("\x1b[?62;22c", "NO_COLOR=1");
  EXPECT_NE(seen.find("Legend"), std::string::npos);
  EXPECT_EQ(seen.find("\x1b[0;31m"), std::string::npos);
}

}  // namespace
}  // namespace veldrix::app
