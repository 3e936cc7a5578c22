/*
 * Joins the menus to the table, keyboard and chart code and takes a run from start-up to exit
 * status. The platform overload builds a Program, has ConnectOperations fill its menu entries, and
 * passes it to the other overload, which resets the flags, runs the checks and enters the shell
 * loop. ClosingMessage needs only the status, so it still works once the Program is gone.
 */
#include "shell/program.h"

#include "charts/bar_chart.h"
#include "charts/line_chart.h"
#include "charts/pie_chart.h"
#include "charts/snapshot.h"
#include "keyboard_table/make_data_table_menu.h"
#include "shell/menu_driver.h"
#include "shell/shell_loop.h"
#include "shell/startup.h"
#include "table_dialogs/exchange.h"
#include "table_dialogs/import_step.h"
#include "table_dialogs/save_table.h"
#include "table_dialogs/table_view.h"

namespace veldrix::shell {

// The lambdas keep references into program, so it must outlive them; a copy of the operations
// would still act on this program's console and tables.
void ConnectOperations(Program& program) {
  MenuOperations& ops = program.operations;
  console::Console& con = program.console;
  table::TableState& tables = program.tables;
  // An entry left empty makes its command do nothing beyond the menu's own checks and screen
  // handling.
  ops.import_table_file = [&con, &tables](table::TableFileKind kind) {
    table_dialogs::ImportTableFile(con, tables, kind);
  };
  ops.list_table = [&con, &tables] { table_dialogs::ListTable(con, tables); };
  ops.exchange_rows_columns = [&con, &tables] { table_dialogs::ExchangeRowsColumns(con, tables); };
  ops.save_table = [&con, &tables] { table_dialogs::SaveTableDialog(con, tables); };
  charts::ChartState& chart_state = program.charts;
  ops.snapshot_name = [&con, &chart_state] { charts::SnapshotNameDialog(con, chart_state); };
  ops.bar_chart = [&con, &tables, &chart_state] { charts::BarChartLoop(con, tables, chart_state); };
  ops.column_chart = [&con, &tables, &chart_state] {
    charts::ColumnChart(con, tables, chart_state);
  };
  ops.line_chart = [&con, &tables, &chart_state] {
    charts::DrawLineChart(con, tables, chart_state);
  };
  ops.pie_chart = [&con, &tables, &chart_state] { charts::PieRun(con, tables, chart_state); };
  // The menu's result is reduced to its graphs request, the one thing the Main Menu is told.
  ops.make_data_table = [&con, &tables, &keyboard = program.keyboard] {
    return keyboard_table::MakeDataTableMenu(con, keyboard, tables, table_dialogs::PickTableBlock)
        .CreateGraphsRequested;
  };
}

int RunProgram(Program& program) {
  // Must precede the checks: it sets FreshStart to false, and StartupChecks sets it to true on
  // success.
  InitialiseSharedValues(program.shell);
  switch (StartupChecks(program.console, program.shell)) {
    case StartupOutcome::kNoGraphics:
      return kExitNoGraphics;
    case StartupOutcome::kProgramFileNotFound:
      return kExitProgramFileNotFound;
    case StartupOutcome::kReady:
      break;
  }
  // Comes after InitialiseSharedValues, which clears this flag; the first pass of the shell loop
  // shows the notice and clears it again.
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
