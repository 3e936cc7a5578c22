// What reading a table file gives, before anything is shown or the active table changes. The
// three readers (table file, SYLK, DIF) return it; ApplyTableRead makes it the active table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table/active_table.h"
#include "table/cell_text.h"

namespace veldrix::table {

enum class ReadVerdict {
  kAccepted,     // grid holds the whole table
  kRefused,      // a file of the kind whose contents do not fit the program
  kNotThisKind,  // not a file of the reader's kind at all (SYLK: no ID record)
};

// What a refusal's reason is: a requirement of the kind's layout, which follows the kind's own
// words ("This DIF file does not match the requirements of the program: ..."), or something
// that says all by itself: a size bound the file met, or bytes that are no table.
enum class RefusalCause { kLayout, kBound };

struct TableRead {
  ReadVerdict verdict = ReadVerdict::kRefused;
  // The counts the file gave, as far as it got; the active table's counts take them even when
  // the file is refused, so a refusal can say what the file held.
  std::optional<int16_t> rows;
  std::optional<int16_t> columns;
  TableGrid grid;  // only when accepted
  // Why the file was refused, for the screen to say under its own refusal: a size bound it
  // met ("An item is longer than 32767 characters.") or the requirement of the layout it fails
  // ("VECTORS says 13 columns but the rows hold 12"); empty when there is nothing to add.
  std::string reason;
  RefusalCause cause = RefusalCause::kLayout;
  // A SYLK or DIF file read as a spreadsheet's sheet, through the one layout rule (so that the
  // layout's options, --rows and the like, reached it); CSV and spreadsheet files always are.
  bool laid_out = false;
  // What the user should know about an accepted file (characters replaced, ...), one line
  // each.
  std::vector<std::string> notes;

  bool accepted() const { return verdict == ReadVerdict::kAccepted; }
};

// Accepted: the grid and counts replace the table, TableActive true, TableExchanged false,
// statistics recomputed. Otherwise: TableActive false, the grid as it was, the counts the file
// gave (if any) recorded.
void ApplyTableRead(TableState& state, const TableRead& read);

// An accepted read with a cell longer than the item bound as stored (ItemFitsBound, after
// transliteration) becomes a refusal: ItemTooLongMessage().
void RefuseOverlong(TableRead& read);
// Whether every cell of the grid's table keeps the item bound as stored.
bool GridFitsBound(const TableGrid& grid);

// An accepted read whose values a chart cannot draw (UnchartableValue) becomes a refusal that
// names the cell.
void RefuseUnchartable(TableRead& read, const CellNamer& name);

}  // namespace veldrix::table
