// The operations the two menus start, one entry per command. The program fills them with the
// table, keyboard-table and chart subsystems' routines; an entry left empty does nothing, and
// the menu's own checks and screen handling around it still run.
#pragma once

#include <functional>
#include <utility>

#include "table_dialogs/file_picker.h"

namespace veldrix::shell {

struct MenuOperations {
  // Main Menu V, S, D: list the home folder's files of the kind, read the chosen one.
  std::function<void(table::TableFileKind kind)> import_table_file;
  // Main Menu M: the Make Data Table menu; returns true when the user asks for graphs with a
  // table active.
  std::function<bool()> make_data_table;
  // Main Menu L with a table active: the table view and its browse (table_dialogs::ListTable).
  std::function<void()> list_table;
  // Main Menu E with a table active.
  std::function<void()> exchange_rows_columns;
  // Graph Options B: the bar-chart loop.
  std::function<void()> bar_chart;
  // Graph Options C: the column chart of the whole table.
  std::function<void()> column_chart;
  // Graph Options L.
  std::function<void()> line_chart;
  // Graph Options P: the pie chart with its own column selection.
  std::function<void()> pie_chart;
  // Graph Options N: the snapshot-name dialog, drawn on DialogBackdrop(0).
  std::function<void()> snapshot_name;
  // Graph Options S: the Save Table dialog, drawn on DialogBackdrop(0).
  std::function<void()> save_table;
};

// Calls an entry when it is filled.
template <typename Operation, typename... Args>
void CallIfSet(const Operation& operation, Args&&... args) {
  if (operation) operation(std::forward<Args>(args)...);
}

}  // namespace veldrix::shell
