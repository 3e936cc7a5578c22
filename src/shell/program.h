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
};

// What the menus start, on the program's own subsystems: each operation's call, in one switch.
class ProgramOperations final : public MenuOperations {
 public:
  explicit ProgramOperations(Program& program) : program_(program) {}
  void Start(MenuOperation operation) override;
  bool MakeDataTable() override;

 private:
  Program& program_;
};

// Start-up, then the shell loop until the user quits, the menus starting `operations`.
int RunProgram(Program& program, MenuOperations& operations);
// The same with the program's own operations.
int RunProgram(Program& program);
// A whole run on a platform: builds the program and runs it.
int RunProgram(platform::Platform& platform);

// What to tell the user on the restored terminal after the program has ended with status
// (the farewell, or why it could not start); empty when there is nothing to say.
std::string ClosingMessage(int status);

}  // namespace veldrix::shell
