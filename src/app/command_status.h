// What a command gives back to main(): its exit status and what to tell the user on stderr.
#pragma once

#include <string>

#include "platform/failure/escaped_text.h"

namespace veldrix::app {

// Exit status of a command that refused its input or its options.
inline constexpr int kExitRefused = 2;

struct CommandStatus {
  int exit_status = 0;
  std::string messages;  // whole lines, each ending in a line feed; empty when there is none
};

// One line "veldrix2: TEXT", whatever the text holds: control characters that came with a
// file's cells or a name are shown escaped (platform::EscapedText), never sent to the terminal.
inline std::string MessageLine(const std::string& text) {
  return "veldrix2: " + platform::EscapedText(text) + "\n";
}

inline CommandStatus Refused(const std::string& text) {
  return CommandStatus{kExitRefused, MessageLine(text)};
}

}  // namespace veldrix::app
