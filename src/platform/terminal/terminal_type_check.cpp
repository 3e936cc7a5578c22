#include "platform/terminal/terminal_type_check.h"

#include <curses.h>
#include <term.h>

#include "platform/failure/escaped_text.h"

namespace veldrix::platform::terminal {

namespace {

Unexpected<Failure> CannotPlaceTheCursor(const std::string& quoted) {
  return Unexpected(Failure{"The terminal type " + quoted +
                            " cannot place the cursor; this program needs one that can (such as "
                            "xterm-256color)."});
}

}  // namespace

std::string EscapedTerminalName(std::string_view term) {
  return EscapedText(term);
}

Result<void> CheckTerminalType(std::string_view term, int fd) {
  const std::string quoted = "\"" + EscapedTerminalName(term) + "\"";
  const std::string name(term);
  if (name.empty() || name == "dumb") return CannotPlaceTheCursor(quoted);
  TERMINAL* const previous = cur_term;
  int result = 0;
  // With a non-null result pointer, setupterm returns an error instead of printing a message and
  // exiting.
  if (setupterm(name.c_str(), fd, &result) != OK) {
    set_curterm(previous);
    return Unexpected(Failure{"The terminal type " + quoted + " is not known."});
  }
  // ncurses wants a non-const name here.
  static char cup[] = "cup";
  const char* const move = tigetstr(cup);
  // tigetstr gives nullptr for an absent capability and -1 for a name that is not a string
  // capability. Decided before del_curterm, which frees the entry that move points into.
  const bool can_move = move != nullptr && move != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  set_curterm(previous);
  if (!can_move) return CannotPlaceTheCursor(quoted);
  return {};
}

}  // namespace veldrix::platform::terminal
