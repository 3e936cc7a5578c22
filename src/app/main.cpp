// veldrix2: charts from small tables, full-screen in the terminal. Takes no arguments.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/terminal/terminal_platform.h"
#include "shell/program.h"

namespace {

constexpr const char* kUsage =
    "usage: veldrix2\n"
    "It lists the tables (.VEL, .SLK, .DIF) of the folder that holds the program: the current\n"
    "folder when the program file is there, else the first folder on PATH that holds it.\n"
    "Settings: VELDRIX_GRAPHICS, VELDRIX_PRINTER, VELDRIX_PRINT_DIR, VELDRIX_BLINK, "
    "VELDRIX_SOUND (see README.md).\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // Tables are chosen inside the program; an argument would be a misunderstanding, not a
    // reason to refuse to start.
    std::fprintf(stderr, "veldrix2: takes no arguments; ignoring \"%s\"%s\n", argv[1],
                 argc > 2 ? " and the rest" : "");
  }
  veldrix::platform::terminal::TerminalPlatform terminal(argv[0]);
  std::string error;
  if (!terminal.Open(error)) {
    std::fprintf(stderr, "veldrix2: %s\n", error.c_str());
    return 1;
  }
  int status = veldrix::shell::RunProgram(terminal.platform());
  terminal.Shutdown();
  std::string closing = veldrix::shell::ClosingMessage(status);
  std::fputs(closing.c_str(), status == veldrix::shell::kExitQuit ? stdout : stderr);
  return status;
}
