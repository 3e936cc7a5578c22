// Counting a process's context switches from /proc, for the tests and the benchmark that
// measure wake-ups: each switch is a wake-up or a preemption.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace veldrix::e2e {

// The voluntary and involuntary switches a status file (/proc/PID/status, or a thread's
// /proc/PID/task/TID/status) counts so far.
inline long ContextSwitchesIn(const std::filesystem::path& status) {
  std::ifstream in(status);
  std::string line;
  long total = 0;
  while (std::getline(in, line)) {
    if (line.find("ctxt_switches:") != std::string::npos)
      total += std::atol(line.substr(line.find(':') + 1).c_str());
  }
  return total;
}

}  // namespace veldrix::e2e
