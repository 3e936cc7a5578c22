// Whether the terminal type can run the program at all: it must be known to terminfo and able
// to put the cursor anywhere (cup). Checked before curses takes the terminal, so that a refusal
// leaves it untouched.
#pragma once

#include <string>
#include <string_view>

#include "platform/failure/result.h"

namespace veldrix::platform::terminal {

// Whether the terminal type can be used; a failure says why not, for the user. fd is the
// terminal the program would draw on.
Result<void> CheckTerminalType(std::string_view term, int fd);

// The name as it may be printed (EscapedText), so that a hostile TERM cannot send escape
// sequences to the terminal.
std::string EscapedTerminalName(std::string_view term);

}  // namespace veldrix::platform::terminal
