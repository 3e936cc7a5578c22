// Putting the terminal back on every way out, and noticing resizes.
//
// The handlers are installed before curses opens the terminal, so that curses leaves these
// signals to us. Every signal that ends the program goes through the shared handlers of
// platform/host/fatal_signals.h (the same in every mode; they also remove the temporary files of
// writes in progress); the terminal adds its restore to them: the saved reset bytes are
// written as they stand and the saved terminal modes set again, both async-signal-safe.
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
