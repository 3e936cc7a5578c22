// What the menus start in the other subsystems, and the one door they start it through. The
// program's door (ProgramOperations, shell/program.h) calls the table, keyboard-table and chart
// subsystems in one switch over MenuOperation; the shell's tests put a recorder in its place.
// The menu's own checks and screen handling around each operation are the command table's
// (shell/menu_commands.h).
#pragma once

namespace veldrix::shell {

enum class MenuOperation {
  kImportTable,   // Main Menu V: ImportTableFile of a table file (1)
  kImportSylk,    // S: of a SYLK file (2)
  kImportDif,     // D: of a DIF file (3)
  kLookAtTable,   // L with a table active: the table view and its browse
  kExchange,      // E with a table active: ExchangeRowsColumns
  kBarChart,      // Graph Options B: the bar-chart loop
  kColumnChart,   // C: the column chart of the whole table
  kLineChart,     // L
  kPieChart,      // P: the pie chart with its own column selection
  kSnapshotName,  // N: the snapshot-name dialog, drawn on DialogBackdrop(0)
  kSaveTable,     // S: the Save Table dialog, drawn on DialogBackdrop(0)
};

class MenuOperations {
 public:
  virtual ~MenuOperations() = default;
  virtual void Start(MenuOperation operation) = 0;
  // Main Menu M: the Make Data Table menu; true when the user asks for graphs with a table
  // active.
  virtual bool MakeDataTable() = 0;

 protected:
  MenuOperations() = default;
  MenuOperations(const MenuOperations&) = default;
  MenuOperations& operator=(const MenuOperations&) = default;
};

}  // namespace veldrix::shell
