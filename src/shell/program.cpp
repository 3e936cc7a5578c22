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

void ProgramOperations::Start(MenuOperation operation) {
  console::Console& con = program_.console;
  table::TableState& tables = program_.tables;
  charts::ChartState& chart_state = program_.charts;
  switch (operation) {
    case MenuOperation::kImportTable:
      return table_dialogs::ImportTableFile(con, tables, table::TableFileKind::kTable);
    case MenuOperation::kImportSylk:
      return table_dialogs::ImportTableFile(con, tables, table::TableFileKind::kSylk);
    case MenuOperation::kImportDif:
      return table_dialogs::ImportTableFile(con, tables, table::TableFileKind::kDif);
    case MenuOperation::kLookAtTable:
      return table_dialogs::ListTable(con, tables);
    case MenuOperation::kExchange:
      return table_dialogs::ExchangeRowsColumns(con, tables);
    case MenuOperation::kBarChart:
      return charts::BarChartLoop(con, tables, chart_state);
    case MenuOperation::kColumnChart:
      return charts::ColumnChart(con, tables, chart_state);
    case MenuOperation::kLineChart:
      return charts::DrawLineChart(con, tables, chart_state);
    case MenuOperation::kPieChart:
      return charts::PieRun(con, tables, chart_state);
    case MenuOperation::kSnapshotName:
      return charts::SnapshotNameDialog(con, chart_state);
    case MenuOperation::kSaveTable:
      return table_dialogs::SaveTableDialog(con, tables);
  }
}

bool ProgramOperations::MakeDataTable() {
  return keyboard_table::MakeDataTableMenu(program_.console, program_.keyboard, program_.tables,
                                           table_dialogs::PickTableBlock)
      .CreateGraphsRequested;
}

int RunProgram(Program& program, MenuOperations& operations) {
  InitialiseSharedValues(program.shell);
  switch (StartupChecks(program.console, program.shell)) {
    case StartupOutcome::kNoGraphics:
      return kExitNoGraphics;
    case StartupOutcome::kProgramFileNotFound:
      return kExitProgramFileNotFound;
    case StartupOutcome::kReady:
      break;
  }
  program.shell.NoticePending = true;
  MenuContext context{program.console, program.shell, program.tables, operations};
  RunShellLoop(context);
  return kExitQuit;
}

int RunProgram(Program& program) {
  ProgramOperations operations(program);
  return RunProgram(program, operations);
}

int RunProgram(platform::Platform& platform) {
  Program program(platform);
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
