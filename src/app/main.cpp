// veldrix2: charts from small tables, full-screen in the terminal, or from the command line.
#include <cstdio>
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

// The program in the terminal (or its window), with `table` active when one was named.
int RunInteractive(const char* argv0, bool window,
                   const std::optional<veldrix::table::TableState>& table) {
  const auto opened = veldrix::app::OpenDisplay(argv0, window);
  if (!opened) return Finish({1, veldrix::app::MessageLine(opened.error().why)});
  const std::unique_ptr<veldrix::app::InteractiveDisplay>& display = *opened;
  veldrix::shell::Program program(display->platform());
  if (table) program.tables = *table;
  const int status = veldrix::shell::RunProgram(program);
  display->Shutdown(status);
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
  switch (line.command) {
    case Command::kHelp:
      std::fputs(std::string(kUsage).c_str(), stdout);
      return 0;
    case Command::kVersion:
      std::printf("veldrix2 %s\n", VELDRIX_VERSION);
      return 0;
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
        veldrix::table::ImportTableFileAt(*line.table_file);
    if (!imported) return Finish(Refused(*line.table_file + ": " + imported.error().why));
    std::fputs(ImportNoteLines(*line.table_file, *imported).c_str(), stderr);
    table = std::move(imported->table);
  }
  return RunInteractive(argv[0], line.window, table);
}
