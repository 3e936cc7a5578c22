// A terminal that cannot place the cursor is refused before the screen is touched, and the
// terminal type is never printed raw.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/terminal/terminal_type_check.h"

namespace veldrix::platform::terminal {
namespace {

namespace fs = std::filesystem;

// Checks the terminal type test at two levels: CheckTerminalType and EscapedTerminalName called
// directly, then the built veldrix2 run on a pseudo-terminal. Refusal turns a check into its
// message, so an empty string means the type was taken. Tests match this fragment of the message,
// which dumb and the nocup entry compiled here must both give.
constexpr const char* kCannotPlace = "cannot place the cursor";

// A terminfo folder with one entry that has no cursor addressing.
class NoCupTerminfo {
 public:
  NoCupTerminfo() {
    folder_ = fs::temp_directory_path() / ("veldrix-terminfo-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    // The temporary stream closes at the end of this statement, so the source is completely
    // written before tic reads it.
    std::ofstream(folder_ / "nocup.src") << "nocup|a terminal without cursor addressing,\n"
                                            "\tcols#80, lines#24, clear=\\E[H\\E[J,\n";
    const std::string command =
        "tic -o '" + folder_.string() + "' '" + (folder_ / "nocup.src").string() + "' 2>/dev/null";
    // A missing tic makes the shell return 127, and a failed compile is nonzero too; either leaves
    // the entry unavailable.
    available_ = std::system(command.c_str()) == 0;
  }
  ~NoCupTerminfo() { fs::remove_all(folder_); }
  bool available() const { return available_; }
  std::string folder() const { return folder_.string(); }

 private:
  fs::path folder_;
  bool available_ = false;
};

// Why CheckTerminalType refuses the type; empty when it takes it.
std::string Refusal(std::string_view term) {
  const Result<void> checked = CheckTerminalType(term, 1);
  return checked ? std::string() : checked.error().why;
}

TEST(TerminalType, OnlyTerminalsThatPlaceTheCursorAreTaken) {
  EXPECT_EQ(Refusal("xterm-256color"), "");
  EXPECT_EQ(Refusal("vt52"), "");
  const std::string dumb = Refusal("dumb");
  EXPECT_NE(dumb.find(kCannotPlace), std::string::npos) << dumb;
  EXPECT_NE(dumb.find("\"dumb\""), std::string::npos) << dumb;
  EXPECT_EQ(Refusal("no-such-terminal"), "The terminal type \"no-such-terminal\" is not known.");

  NoCupTerminfo terminfo;
  if (!terminfo.available()) GTEST_SKIP() << "tic is not installed";
  // TERMINFO holds for the whole process, so it is set just around this one check, and the
  // assertion waits until it is unset.
  setenv("TERMINFO", terminfo.folder().c_str(), 1);
  const std::string no_cup = Refusal("nocup");
  unsetenv("TERMINFO");
  EXPECT_NE(no_cup.find(kCannotPlace), std::string::npos) << no_cup;
}

TEST(TerminalType, ControlCharactersOfTheNameAreEscaped) {
  EXPECT_EQ(EscapedTerminalName("xterm"), "xterm");
  // Each control byte becomes four printable characters, 0x9b included, while a backslash already
  // in the name stays single.
  EXPECT_EQ(EscapedTerminalName("a\x1b[31m\\b\x7f\x9b"), "a\\x1b[31m\\b\\x7f\\x9b");
  const std::string refusal = Refusal("x\x1b]0;owned\x07");
  ASSERT_FALSE(refusal.empty());
  EXPECT_EQ(refusal.find('\x1b'), std::string::npos);
  EXPECT_NE(refusal.find("x\\x1b]0;owned\\x07"), std::string::npos) << refusal;
}

// The real program on a pseudo-terminal: what it wrote there and its exit status.
struct ProgramRun {
  std::string output;
  int status = -1;
};

// Collects output until the terminal closes or stays silent for five seconds, then waits for the
// exit status. The child's standard error lands in the output too, since forkpty ties all three
// standard streams to the terminal.
ProgramRun RunProgram(const std::string& term) {
  winsize size{25, 80, 0, 0};
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", term.c_str(), 1);
    const std::string program = std::string(VELDRIX_BINARY_DIR) + "/veldrix2";
    execl(program.c_str(), "veldrix2", static_cast<char*>(nullptr));
    // Reached only if execl fails; 127 cannot be mistaken for the expected status 1.
    _exit(127);
  }
  ProgramRun run;
  for (;;) {
    pollfd entry{master, POLLIN, 0};
    if (poll(&entry, 1, 5000) <= 0) break;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    // Linux reports the child's closed end as a read error rather than end of file, so both end
    // the loop.
    if (n <= 0) break;
    run.output.append(buffer, static_cast<size_t>(n));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal is shifted past 128, so signal 11 gives 139 and never looks like a refusal.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Closed after waitpid, because closing the master earlier would hang up on a child still
  // running.
  close(master);
  return run;
}

TEST(TerminalType, TheProgramRefusesADumbTerminalWithExitCodeOne) {
  if (!fs::exists(std::string(VELDRIX_BINARY_DIR) + "/veldrix2")) GTEST_SKIP();
  for (const std::string& term : {std::string("dumb"), std::string("xterm\x1b[2J")}) {
    SCOPED_TRACE(EscapedTerminalName(term));
    const ProgramRun run = RunProgram(term);
    EXPECT_EQ(run.status, 1) << run.output;
    // Covers the program's own screen sequences as well as the one inside the second name.
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "nothing but the message";
    EXPECT_NE(run.output.find("veldrix2: The terminal type \""), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace veldrix::platform::terminal
