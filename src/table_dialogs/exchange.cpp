#include "table_dialogs/exchange.h"

#include <string>

#include "console/boxes.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "table/transpose_table.h"

namespace veldrix::table_dialogs {

void ExchangeRowsColumns(console::Console& console, table::TableState& state) {
  table::TransposeTable(state);
  console::DrawBox(console, {10, 10, 13, 71}, console::FrameStyle::kDouble,
                   {console::palette::kPlain, console::palette::kBright});
  const std::string rows = " " + std::to_string(state.RowCount);
  const std::string columns = " " + std::to_string(state.ColumnCount);
  console::PrintAt(console, {11, 15},
                   "Previous table had values for" + columns + " rows and" + rows + " columns.",
                   console::palette::kBright);
  console::PrintAt(
      console, {12, 13},
      "New table has exchanged values for" + rows + " rows and" + columns + " columns.",
      console::palette::kBright);
  console::DELAY(console, 2);
}

}  // namespace veldrix::table_dialogs
