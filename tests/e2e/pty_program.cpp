/*
 * Runs a program as the child of a forkpty and lets a test act as the terminal at the master end.
 * The constructor forks and executes it; the destructor terminates and reaps it. Output gathers in
 * received_, which the reading methods append to and Take empties, so text that was already read
 * can satisfy a later ReadUntil until it is taken.
 */
#include "pty_program.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace veldrix::e2e {

using namespace std::chrono_literals;

PtyProgram::PtyProgram(const std::string& home, const std::vector<std::string>& env) {
  // In the order rows, columns, pixel width, pixel height: a cell is 640/80 = 8 by 400/25 = 16
  // pixels.
  winsize size{25, 80, 640, 400};
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    for (const char* name : {"TMUX", "STY", "TERM_PROGRAM", "VELDRIX_GRAPHICS", "KITTY_WINDOW_ID",
                             "VELDRIX_PRINT_DIR", "VELDRIX_CHARSET"}) {
      unsetenv(name);
    }
    setenv("TERM", "xterm-256color", 1);
    // putenv keeps the pointer instead of copying; the strings live in the child's copy of memory
    // until execl replaces it.
    for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
    if (chdir(home.c_str()) != 0) _exit(127);
    execl("./veldrix2", "veldrix2", static_cast<char*>(nullptr));
    _exit(127);
  }
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

bool PtyProgram::HasLoaded(const std::string& library) const {
  std::ifstream maps("/proc/" + std::to_string(pid_) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(library) != std::string::npos) return true;
  }
  return false;
}

bool PtyProgram::ReadUntil(const std::function<bool(const std::string&)>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done(received_)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{master_, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the time left is worked out
    // again.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    // On Linux, reading the master fails once the program's side is closed, so an ended program
    // stops the wait early.
    if (n <= 0) return false;
    received_.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

bool PtyProgram::ReadUntil(const std::string& text) {
  return ReadUntil([&](const std::string& s) { return s.find(text) != std::string::npos; });
}

void PtyProgram::ReadUntilQuiet(int quiet_ms) {
  for (;;) {
    pollfd p{master_, POLLIN, 0};
    // Each arrival starts a new quiet period; there is no overall limit.
    if (poll(&p, 1, quiet_ms) <= 0) return;
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return;
    received_.append(buffer, static_cast<size_t>(n));
  }
}

void PtyProgram::Send(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) < 0) ADD_FAILURE() << "write failed";
  usleep(150 * 1000);
}

}  // namespace veldrix::e2e
