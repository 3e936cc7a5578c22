// What every signal that ends the program does first, in every mode (the command line, the
// terminal, the window): remove the temporary files of writes in progress (and put the
// terminal back, through the hook the terminal back end sets).
//
// Interrupt, terminate and hang-up end the program with 128 + the signal number, as a shell
// reports a program that stopped on it; every other signal whose default action ends the
// process or dumps its core (crashes, quit, the user and alarm signals, a broken pipe, the
// limits, the real-time signals) takes that default action afterwards, so that whoever waits
// sees the real cause. A signal the program was started with ignored stays ignored. SIGKILL and
// SIGSTOP cannot be caught; SIGTSTP, SIGCONT and SIGWINCH keep their own ways.
//
// The handlers use only async-signal-safe calls.
#pragma once

namespace veldrix::platform::host {

// Installs the handlers, once per process (later calls do nothing). Call it first in
// main, before anything writes a file.
void InstallFatalSignalHandlers();
// Whether they are installed now.
bool FatalSignalHandlersInstalled();
// Puts back the dispositions from before InstallFatalSignalHandlers (for tests and for a
// back end that installed them itself).
void RemoveFatalSignalHandlers();

// Ends the program as interrupt, terminate or hang-up `sig` does (the clean-up, then exit
// 128 + sig), from anywhere: for a hang-up that comes as an event, such as the window closed,
// which must end the program even when SIGHUP is ignored (under nohup).
[[noreturn]] void EndAsOnSignal(int sig);

// Runs first in every handler, before the temporary files are removed (nullptr: nothing). It
// must be async-signal-safe. Set with the signals blocked, so a handler sees the old or the new.
using FatalSignalHook = void (*)();
void SetFatalSignalHook(FatalSignalHook hook);

}  // namespace veldrix::platform::host
