// Putting the terminal back on every way out, and noticing resizes.
//
// The handlers are installed before curses opens the terminal, so that curses leaves these
// signals to us. Interrupt, terminate and hang-up put the terminal back and end the program
// with 128 + the signal number; every other signal whose default action ends the process or
// dumps its core (crashes, quit, the user and alarm signals, a broken pipe, the limits, the
// real-time signals) puts it back and then takes its default action. All of them also remove
// the temporary files of writes in progress. They use only async-signal-safe calls: the saved
// reset bytes are written as they stand, the saved terminal modes set again, the registered
// temporary files unlinked.
//
// A resize only sets a flag and wakes whoever sleeps on ResizeWakeFd(); the keyboard takes the
// flag and has the screen redrawn outside the handler.
#pragma once

#include <termios.h>

#include <string>

namespace veldrix::platform::terminal {

// Installs the handlers (once per process). False when the wake pipe cannot be made.
bool InstallSignalHandlers();
// Gives the handlers what restores the terminal: its descriptor, the modes to set again
// (nullptr: none) and the bytes to write. Replaces what was given before.
void SetTerminalRestore(int fd, const termios* modes, const std::string& reset_sequence);
// The terminal was put back the ordinary way: the handlers have nothing more to restore.
void ClearTerminalRestore();
// Puts back the dispositions from before InstallSignalHandlers.
void RemoveSignalHandlers();

// True once after each resize.
bool TakeResizeRequest();
// Readable after a resize (or -1 before InstallSignalHandlers); drained by TakeResizeRequest.
int ResizeWakeFd();

}  // namespace veldrix::platform::terminal
