// The real program in a pseudo-terminal of 80 x 25 cells (640 x 400 pixels) that the test plays
// the terminal of: it reads what the program writes and writes what the terminal would send.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace veldrix::e2e {

class PtyProgram {
 public:
  // Starts ./veldrix2 in home with TERM=xterm-256color, no multiplexer or graphics setting, and
  // the environment's other variables; `env` ("NAME=value") is set on top.
  explicit PtyProgram(const std::string& home, const std::vector<std::string>& env = {});
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool ok() const { return pid_ > 0; }
  // Whether the program has a library of that name loaded now.
  bool HasLoaded(const std::string& library) const;

  // Reads until `done` holds for what has come since the last Take, or 10 s have passed.
  bool ReadUntil(const std::function<bool(const std::string&)>& done);
  bool ReadUntil(const std::string& text);
  // Reads whatever comes until the program has written nothing for quiet_ms.
  void ReadUntilQuiet(int quiet_ms);
  std::string Take() { return std::exchange(received_, {}); }
  // Writes the bytes as the terminal would send them, then gives the program 150 ms.
  void Send(const std::string& bytes);

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::string received_;
};

}  // namespace veldrix::e2e
