// The real program as a child process of the test (not inside a terminal): started in a folder
// with the environment changed as given, its standard error kept, and how it ended read back.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace veldrix::e2e {

struct ProcessSetup {
  std::filesystem::path folder;
  std::vector<std::string> argv;                            // argv[0] is run as it stands
  std::vector<std::pair<std::string, std::string>> setenv;  // set in the child
  std::vector<std::string> unsetenv;                        // removed in the child
};

class ProgramProcess {
 public:
  explicit ProgramProcess(const ProcessSetup& setup);
  // Kills the program if it still runs.
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  pid_t pid() const { return pid_; }
  // How it ended: "exit N" or "signal N"; "running" when it had not ended by the timeout.
  std::string WaitForEnd(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Its standard error so far.
  std::string Errors() const;

 private:
  pid_t pid_ = -1;
  std::filesystem::path errors_;
};

// The program's CPU time (user + system, in clock ticks) and context switches (voluntary and
// not, over all its threads): each switch is a wake-up or a preemption.
struct ProcessCost {
  long cpu_ticks = 0;
  long switches = 0;
};
ProcessCost CostOf(pid_t pid);

}  // namespace veldrix::e2e
