// Whether the terminal type can run the program at all: it must be known to terminfo and able
// to put the cursor anywhere (cup). Checked before curses takes the terminal, so that a refusal
// leaves it untouched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veldrix::platform::terminal {

// Why the terminal type cannot be used, for the user; nothing when it can. fd is the terminal
// the program would draw on.
std::optional<std::string> TerminalTypeRefusal(std::string_view term, int fd);

// The name as it may be printed (EscapedText), so that a hostile TERM cannot send escape
// sequences to the terminal.
std::string EscapedTerminalName(std::string_view term);

}  // namespace veldrix::platform::terminal
