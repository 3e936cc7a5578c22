#include "platform/host/fatal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iterator>

#include "platform/files/temp_file_registry.h"

namespace veldrix::platform::host {

namespace {

constexpr int kTerminateSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kFatalSignals[] = {SIGSEGV,   SIGABRT, SIGBUS,  SIGFPE,  SIGILL,   SIGTRAP, SIGSYS,
                                 SIGQUIT,   SIGXCPU, SIGXFSZ, SIGUSR1, SIGUSR2,  SIGALRM, SIGPIPE,
                                 SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};
constexpr size_t kTerminateCount = std::size(kTerminateSignals);
constexpr size_t kFatalCount = std::size(kFatalSignals);
// The real-time signals end the process by default too; their numbers are known at run time.
constexpr size_t kMaxRealTimeSignals = 64;

volatile sig_atomic_t g_installed = 0;
FatalSignalHook volatile g_hook = nullptr;

struct sigaction g_previous_terminate[kTerminateCount];
struct sigaction g_previous_fatal[kFatalCount];
struct sigaction g_previous_real_time[kMaxRealTimeSignals];

// The clamp keeps the install and restore loops inside g_previous_real_time, whose slots count
// from SIGRTMIN.
int RealTimeSignalCount() {
  const int count = SIGRTMAX - SIGRTMIN + 1;
  return std::clamp(count, 0, static_cast<int>(kMaxRealTimeSignals));
}

void CleanUp() {
  if (const FatalSignalHook hook = g_hook) hook();
  RemoveRegisteredTempFiles();
}

void OnTerminate(int sig) {
  EndAsOnSignal(sig);
}

void OnFatal(int sig) {
  CleanUp();
  // SA_RESETHAND has put the default action back; SA_NODEFER lets it happen now.
  raise(sig);
}

// The old disposition is stored before the SIG_IGN test, so an ignored signal also has a valid
// slot to restore from.
void CatchUnlessIgnored(int sig, const struct sigaction& action, struct sigaction& previous) {
  sigaction(sig, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN) return;
  sigaction(sig, &action, nullptr);
}

}  // namespace

void InstallFatalSignalHandlers() {
  // A second pass would save our own handlers as the previous ones, and removal would then put
  // those back.
  if (g_installed) return;
  struct sigaction action {};
  // The terminating signals block every other while they clean up: one clean-up, one status.
  action.sa_handler = OnTerminate;
  action.sa_flags = 0;
  sigfillset(&action.sa_mask);
  for (size_t i = 0; i < kTerminateCount; ++i)
    CatchUnlessIgnored(kTerminateSignals[i], action, g_previous_terminate[i]);

  action.sa_handler = OnFatal;
  // With the action reset on entry, a second signal of the same kind during CleanUp ends the
  // process instead of entering the handler again.
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kFatalCount; ++i)
    CatchUnlessIgnored(kFatalSignals[i], action, g_previous_fatal[i]);
  for (int i = 0; i < RealTimeSignalCount(); ++i)
    CatchUnlessIgnored(SIGRTMIN + i, action, g_previous_real_time[static_cast<size_t>(i)]);
  g_installed = 1;
}

bool FatalSignalHandlersInstalled() {
  return g_installed != 0;
}

void RemoveFatalSignalHandlers() {
  if (!g_installed) return;
  for (size_t i = 0; i < kTerminateCount; ++i)
    sigaction(kTerminateSignals[i], &g_previous_terminate[i], nullptr);
  for (size_t i = 0; i < kFatalCount; ++i)
    sigaction(kFatalSignals[i], &g_previous_fatal[i], nullptr);
  for (int i = 0; i < RealTimeSignalCount(); ++i)
    sigaction(SIGRTMIN + i, &g_previous_real_time[static_cast<size_t>(i)], nullptr);
  g_installed = 0;
}

void EndAsOnSignal(int sig) {
  CleanUp();
  // _exit runs no atexit handlers and flushes no stdio buffers, work that is not
  // async-signal-safe. SIGINT, number 2, gives status 130.
  _exit(128 + sig);
}

void SetFatalSignalHook(FatalSignalHook hook) {
  SignalBlock block;
  g_hook = hook;
}

}  // namespace veldrix::platform::host
