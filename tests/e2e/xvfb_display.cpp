#include "xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace veldrix::e2e {

bool XvfbAvailable() {
  return std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") == 0;
}

XvfbDisplay::XvfbDisplay(const std::string& screen) {
  // -displayfd: the server takes a free display number and writes it there once it is ready.
  int ready[2];
  if (pipe(ready) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string fd = std::to_string(ready[1]);
    // -noreset: an X server resets itself when its last client leaves, and drops a client
    // still connecting meanwhile. The readiness check below, or a test's xdotool, is often that
    // last client, just as the program connects: its window then never came up (about one
    // start in twenty on a busy machine).
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0",
           screen.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  pollfd entry{ready[0], POLLIN, 0};
  while (pid_ > 0 && poll(&entry, 1, 10000) > 0) {
    char c = 0;
    if (read(ready[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(ready[0]);
  if (number.empty()) return;
  name_ = ":" + number;
  // Said ready is not always answering yet on a busy machine: wait until a client gets an
  // answer, so that the program under test never meets a server still starting.
  const std::string ask = "env DISPLAY=" + name_ + " xdotool getdisplaygeometry >/dev/null 2>&1";
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::system(ask.c_str()) != 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

XvfbDisplay::~XvfbDisplay() {
  Stop();
}

void XvfbDisplay::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string XvfbDisplay::Xdotool(const std::string& arguments) const {
  const std::string command = "env DISPLAY=" + name_ + " xdotool " + arguments + " 2>/dev/null";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

std::string XvfbDisplay::WaitForWindow(std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    std::string found = Xdotool("search --onlyvisible --name '^Veldrix2$'");
    if (!found.empty()) return found.substr(0, found.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

void XvfbDisplay::Keys(const std::string& window, const std::string& keys) const {
  // No window manager: the keyboard goes where the focus is set.
  Xdotool("windowfocus --sync " + window);
  std::istringstream names(keys);
  std::string key;
  while (names >> key) {
    Xdotool("key " + key);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
}

}  // namespace veldrix::e2e
