// veldrix2: charts from small tables, full-screen in the terminal, or from the command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/chart_command.h"
#include "app/command_line.h"
#include "app/convert_command.h"
#include "app/display_choice.h"
#include "app/import_notes.h"
#include "app/usage_text.h"
#include "platform/host/fatal_signals.h"
#include "shell/program.h"
#include "table/table_file_import.h"

namespace {

int Finish(const veldrix::app::CommandStatus& status) {
  std::fputs(status.messages.c_str(), stderr);
  return status.exit_status;
}

// Help or the version on standard output: a failure when it cannot be written there (a full
// disk, a closed descriptor), for a script must not take a half text for the whole.
int PrintText(const std::string& text) {
  errno = 0;
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (written) return 0;
  const int error = errno != 0 ? errno : EIO;
  std::clearerr(stdout);
  return Finish(
      {1, veldrix::app::MessageLine(std::string("standard output: ") + std::strerror(error))});
}

// The program in the terminal (or its window), with `table` active when one was named.
int RunInteractive(const char* argv0, bool window,
                   const std::optional<veldrix::table::TableState>& table) {
  const auto opened = veldrix::app::OpenDisplay(argv0, window);
  if (!opened) return Finish({1, veldrix::app::MessageLine(opened.error().why)});
  const std::unique_ptr<veldrix::platform::InteractiveDisplay>& display = *opened;
  veldrix::shell::Program program(display->platform());
  if (table) program.tables = *table;
  const int status = veldrix::shell::RunProgram(program);
  // The closing message follows on the terminal once it is put back; a window cannot show it,
  // so one that did not end by Quit keeps its last screen, which says why.
  display->Shutdown(/*hold_screen=*/status != veldrix::shell::kExitQuit);
  const std::string closing = veldrix::shell::ClosingMessage(status);
  std::fputs(closing.c_str(), status == veldrix::shell::kExitQuit ? stdout : stderr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace veldrix::app;
  // Before any mode writes a file: a fatal signal removes the temporary file of a write.
  veldrix::platform::host::InstallFatalSignalHandlers();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const veldrix::platform::Result<CommandLine> parsed = ParseCommandLine(args);
  if (!parsed) return Finish(Refused(parsed.error().why + " (veldrix2 --help tells more)"));
  const CommandLine& line = *parsed;
  veldrix::platform::SetTextEncodingChoice(line.encoding);
  switch (line.command) {
    case Command::kHelp:
      return PrintText(std::string(kUsage));
    case Command::kVersion:
      return PrintText(std::string("veldrix2 ") + VELDRIX_VERSION + "\n");
    case Command::kChart:
      return Finish(RunChartCommand(line.chart));
    case Command::kConvert:
      return Finish(RunConvertCommand(line.convert));
    case Command::kProgram:
      break;
  }
  std::optional<veldrix::table::TableState> table;
  if (line.table_file) {
    // Read before the terminal is touched, so that a refusal is a plain line on stderr.
    veldrix::platform::Result<veldrix::table::FileImport> imported =
        veldrix::table::ImportTableFileAt(*line.table_file, line.reading);
    if (!imported) return Finish(Refused(*line.table_file + ": " + imported.error().why));
    std::fputs(ImportNoteLines(*line.table_file, *imported).c_str(), stderr);
    table = std::move(imported->table);
  }
  return RunInteractive(argv[0], line.window, table);
}
