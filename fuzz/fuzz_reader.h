// The body every reader's fuzz target shares: one input is one file, read over the headless
// console with a key waiting for the continue prompt. A reader must return (never crash, hang
// or read outside its buffers) and, when it accepts the file, leave a table that keeps the
// active table's rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/headless/headless_platform.h"
#include "table/active_table.h"
#include "table/byte_source.h"
#include "table/table_file.h"

namespace veldrix::fuzz {

using Reader = void (*)(console::Console&, table::TableState&, table::ByteSource&);

inline int ReadOneFile(Reader reader, const uint8_t* data, size_t size) {
  platform::headless::HeadlessPlatform machine;
  console::Console console(machine.platform());
  machine.keyboard.Type("Enter");
  table::TableState state;
  state.ActiveFileName = "FUZZ.DAT    ";
  table::MemoryByteSource source(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    reader(console, state, source);
  } catch (const platform::KeyScriptEnded&) {
    // Every reader waits for one key only; a second wait is a fault.
    std::abort();
  }
  if (state.TableActive) {
    if (state.RowCount < 1 || state.RowCount > table::MaxTableSize || state.ColumnCount < 1 ||
        state.ColumnCount > table::MaxTableSize || state.ActiveTable.rows() != state.RowCount ||
        state.ActiveTable.columns() != state.ColumnCount) {
      std::abort();
    }
    // What the Save dialog writes reads back as the same table, or the save is refused.
    if (!table::TableFileProblem(state.ActiveTable, table::TableCellName)) {
      const std::string saved = table::TableFileText(state);
      table::MemoryByteSource back(saved);
      const table::TableRead read = table::ParseTableFile(back);
      if (!read.accepted() || !(read.grid == state.ActiveTable)) std::abort();
    }
  }
  return 0;
}

}  // namespace veldrix::fuzz
