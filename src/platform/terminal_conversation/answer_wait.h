// Asking a terminal that no screen of ours has opened (a command's chart below its command
// line) and waiting for its answers there, in the command's own flow.
//
// The queries are those of the start-up (terminal_queries.h), the device attributes last. The
// answers are read until that last one has come, so that nothing the queries caused is left in
// the terminal's input to be typed at the next prompt; a terminal that has not answered within
// kCommandAnswerWaitMs (a very slow link) is taken as answering nothing, and what it sends later
// reaches whoever reads the terminal next.
//
// Meanwhile the terminal has no echo and no line editing. Its modes are put back exactly as they
// were on every way out: returning, and every signal that ends the program (through the shared
// restore of terminal_signals.h, the same as the full screen's); the signals that would stop the
// command (Ctrl+Z, a background read or write) are held off until the modes are back.
#pragma once

#include <string_view>

#include "platform/terminal_conversation/terminal_queries.h"

namespace veldrix::platform::terminal {

inline constexpr int kCommandAnswerWaitMs = 2000;

// Asks on `tty` (open for reading and writing) and gathers the answers. A command in the
// background (not owning the terminal) asks nothing.
TerminalAnswers AskAndAwaitAnswers(int tty, std::string_view term,
                                   int wait_ms = kCommandAnswerWaitMs);

}  // namespace veldrix::platform::terminal
