#include "shell/program.h"

#include "shell/menu_driver.h"
#include "shell/shell_loop.h"
#include "shell/startup.h"

namespace veldrix::shell {

void ConnectOperations(Program& program) {
  MenuOperations& ops = program.operations;
  // Each entry stays empty until its subsystem provides the operation; an empty entry makes
  // its command do nothing beyond the menu's own checks and screen handling.
  (void)ops;
}

int RunProgram(Program& program) {
  InitialiseSharedValues(program.console, program.shell);
  switch (StartupChecks(program.console, program.shell)) {
    case StartupOutcome::kNoGraphics:
      return kExitNoGraphics;
    case StartupOutcome::kProgramFileNotFound:
      return kExitProgramFileNotFound;
    case StartupOutcome::kReady:
      break;
  }
  program.shell.NoticePending = true;
  MenuContext context{program.console, program.shell, program.tables, program.operations};
  RunShellLoop(context);
  return kExitQuit;
}

int RunProgram(platform::Platform& platform) {
  Program program(platform);
  ConnectOperations(program);
  return RunProgram(program);
}

std::string ClosingMessage(int status) {
  switch (status) {
    case kExitQuit:
      return std::string(kFarewell) + "\n";
    case kExitNoGraphics:
      return std::string(kNoAdapterLine1) + "\n" + std::string(kNoAdapterLine2) + " " +
             std::string(kNoAdapterLine3) + "\n";
    case kExitProgramFileNotFound:
      return std::string(kNotFoundLine1) + "\n" + std::string(kNotFoundLine2) + "\n";
    default:
      return {};
  }
}

}  // namespace veldrix::shell
