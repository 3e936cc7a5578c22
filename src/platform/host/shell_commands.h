// Runs the program's few external commands ("CGA > NUL") without a shell.
//
// The text names a program and its arguments; "> NUL" asks for the output to be thrown
// away. No shell sees the text, so nothing in it is taken as shell syntax.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace veldrix::platform::host {

// The program and its arguments: the words of the text, "> NUL" (or ">NUL", any case)
// removed. Empty when there is no program name.
std::vector<std::string> CommandWords(const std::string& command);

class ShellCommands final : public CommandInterpreter {
 public:
  // Runs the program found on PATH with stdin, stdout and stderr on /dev/null and waits for
  // it. A program that cannot be started is passed over: the result is not looked at.
  void Run(const std::string& command) override;
};

}  // namespace veldrix::platform::host
