/*
 * Runs a program as a forked child, reports how it ended and measures what a process has cost. The
 * child sets its folder, streams, session and environment before execv replaces it. While pid_ is
 * above zero there is a child still to be reaped, either by WaitForEnd or by the destructor.
 */
#include "program_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "proc_status.h"

namespace veldrix::e2e {

ProgramProcess::ProgramProcess(const ProcessSetup& setup)
    : errors_(setup.folder / (".stderr-" + std::to_string(getpid()))) {
  pid_ = fork();
  // The parent leaves here, and so does a failed fork with -1, which WaitForEnd reports as "not
  // started".
  if (pid_ != 0) return;
  // The child: no terminal, so that only what the test sets chooses the display.
  if (chdir(setup.folder.c_str()) != 0) _exit(126);
  const int null = open("/dev/null", O_RDWR);
  const int errors = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(null, STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  dup2(errors, STDERR_FILENO);
  setsid();
  for (const std::string& name : setup.unsetenv) ::unsetenv(name.c_str());
  for (const auto& [name, value] : setup.setenv) ::setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> args;
  for (const std::string& word : setup.argv) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  // execv does not search PATH, and a relative argv[0] is resolved from the new folder. If it
  // fails, WaitForEnd gives "exit 127".
  execv(args[0], args.data());
  _exit(127);
}

ProgramProcess::~ProgramProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::filesystem::remove(errors_);
}

std::string ProgramProcess::WaitForEnd(std::chrono::milliseconds timeout) {
  if (pid_ <= 0) return "not started";
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // Once reaped, the number may be given to another process, so the destructor must not signal
      // it.
      pid_ = -1;
      if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
      return "signal " + std::to_string(WTERMSIG(status));
    }
    if (std::chrono::steady_clock::now() >= end) return "running";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::string ProgramProcess::Errors() const {
  std::ifstream in(errors_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

ProcessCost CostOf(pid_t pid) {
  ProcessCost cost;
  const std::filesystem::path proc = "/proc/" + std::to_string(pid);
  std::ifstream in(proc / "stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');  // the command name may hold blanks
  if (close != std::string::npos) {
    // For "12 (a b) S 1" this skips the bracket and the blank, so the first field read is S.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // After the name: the state is field 3; utime and stime are fields 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
      if (index == 14 || index == 15) cost.cpu_ticks += std::atol(field.c_str());
    }
  }
  // With the error code, a process that is already gone adds no switches instead of throwing here.
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(proc / "task", error))
    cost.switches += ContextSwitchesIn(task.path() / "status");
  return cost;
}

}  // namespace veldrix::e2e
