// The program object and its entry: start-up, the shell loop, and the exit status.
#pragma once

#include <string>

#include "charts/chart_state.h"
#include "console/console.h"
#include "keyboard_table/keyboard_table_state.h"
#include "platform/platform.h"
#include "shell/menu_operations.h"
#include "shell/shell_state.h"
#include "table/active_table.h"

namespace veldrix::shell {

// Exit statuses: the ways the program ends.
inline constexpr int kExitQuit = 0;                 // the quit confirmation
inline constexpr int kExitNoGraphics = 2;           // no graphics adapter
inline constexpr int kExitProgramFileNotFound = 3;  // the self check failed

// Everything that lives for the whole run, each part owned by its subsystem.
struct Program {
  explicit Program(platform::Platform& platform) : console(platform) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  console::Console console;
  table::TableState tables;
  keyboard_table::KeyboardTableState keyboard;
  charts::ChartState charts;
  ShellState shell;
  MenuOperations operations;
};

// Connects the menu commands to the subsystems' operations.
void ConnectOperations(Program& program);

// Start-up, then the shell loop until the user quits; the operations as they are set.
int RunProgram(Program& program);
// A whole run on a platform: builds the program, connects its operations and runs it.
int RunProgram(platform::Platform& platform);

// What to tell the user on the restored terminal after the program has ended with status
// (the farewell, or why it could not start); empty when there is nothing to say.
std::string ClosingMessage(int status);

}  // namespace veldrix::shell
