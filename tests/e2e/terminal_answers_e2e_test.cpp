// The real program in a pseudo-terminal that plays three terminals: one that answers the
// device-attributes query with attribute 4 (sixel), one that answers without it, and one that
// never answers. Each gets its Main Menu before any answer is given, and the first gets its
// chart as a sixel image, the others as text and symbols.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "program_home.h"

namespace veldrix::e2e {
namespace {

using namespace std::chrono_literals;

class PtyProgram {
 public:
  explicit PtyProgram(const std::string& home) {
    winsize size{25, 80, 640, 400};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      for (const char* name : {"TMUX", "STY", "TERM_PROGRAM", "VELDRIX_GRAPHICS", "KITTY_WINDOW_ID",
                               "VELDRIX_PRINT_DIR"}) {
        unsetenv(name);
      }
      setenv("TERM", "xterm-256color", 1);
      if (chdir(home.c_str()) != 0) _exit(127);
      execl("./veldrix2", "veldrix2", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  bool ok() const { return pid_ > 0; }
  // Whether the program has a library of that name loaded now.
  bool HasLoaded(const std::string& library) const {
    std::ifstream maps("/proc/" + std::to_string(pid_) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
      if (line.find(library) != std::string::npos) return true;
    }
    return false;
  }

  // Reads until `done` holds for what has come since the last Take, or 10 s have passed.
  bool ReadUntil(const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done(received_)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[65536];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      received_.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }
  bool ReadUntil(const std::string& text) {
    return ReadUntil([&](const std::string& s) { return s.find(text) != std::string::npos; });
  }
  std::string Take() { return std::exchange(received_, {}); }
  void Send(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) < 0) ADD_FAILURE() << "write failed";
    usleep(150 * 1000);
  }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::string received_;
};

class TerminalAnswers : public ProgramHome {};

TEST_F(TerminalAnswers, DeviceAttributesDecideSixelAndNothingWaitsForThem) {
  struct Case {
    const char* terminal;
    const char* answer;  // nullptr: never answers
    bool sixel;
  };
  const Case cases[] = {
      {"sixel terminal", "\x1b[?63;1;2;4;6;9;15;22c", true},
      {"terminal without sixel", "\x1b[?62;1;6;22c", false},
      {"terminal that never answers", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    PtyProgram program(home_.string());
    ASSERT_TRUE(program.ok());
    ASSERT_TRUE(program.ReadUntil("\x1b[c")) << "the device attributes are asked";
    // The Main Menu comes with no answer given.
    ASSERT_TRUE(program.ReadUntil("Main Menu")) << program.Take();
    program.Take();
    // Printing and sixel encoding load their libraries only when first needed.
    EXPECT_FALSE(program.HasLoaded("libcups"));
    EXPECT_FALSE(program.HasLoaded("libchafa"));
    if (c.answer != nullptr) program.Send(c.answer);
    program.Send("v");
    ASSERT_TRUE(program.ReadUntil("QSALES.VEL")) << program.Take();
    program.Send("\x1b[C");
    program.Send("\r");
    ASSERT_TRUE(program.ReadUntil("Continue")) << program.Take();
    program.Send("\r");
    program.Send("c");
    ASSERT_TRUE(program.ReadUntil("Options")) << program.Take();
    program.Take();
    program.Send("c");
    if (c.sixel) {
      EXPECT_TRUE(program.ReadUntil([](const std::string& s) {
        const size_t dcs = s.find("\x1bP");
        return dcs != std::string::npos && s.find("\x1b\\", dcs) != std::string::npos;
      })) << "a sixel image";
      EXPECT_EQ(program.Take().find("Quarterly Sales"), std::string::npos);
      EXPECT_TRUE(program.HasLoaded("libchafa"));
    } else {
      EXPECT_TRUE(program.ReadUntil("Quarterly Sales (k$)")) << "the title as text";
      EXPECT_EQ(program.Take().find("\x1bP"), std::string::npos) << "no sixel image";
      EXPECT_FALSE(program.HasLoaded("libchafa"));
    }
  }
}

}  // namespace
}  // namespace veldrix::e2e
