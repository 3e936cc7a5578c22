/*
 * Runs the caller's block picker on the active table and hands the picked block to the positioning
 * screen; without a pick the keyboard table stays as it was.
 */
#include "keyboard_table/import_active_file.h"

#include "keyboard_table/position_imported_data.h"

namespace veldrix::keyboard_table {

void ImportActiveFile(console::Console& console, KeyboardTableState& state,
                      const table::TableState& table, const BlockPicker& pick_block) {
  const std::optional<table::TableBlock> block = pick_block(console, table);
  if (!block) return;
  PositionImportedData(console, table.ActiveTable, state.KeyboardTable, *block,
                       state.KeyboardTitle);
}

}  // namespace veldrix::keyboard_table
