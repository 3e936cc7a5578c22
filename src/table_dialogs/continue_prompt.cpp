#include "table_dialogs/continue_prompt.h"

#include "console/keys.h"
#include "console/video.h"

namespace veldrix::table {

void ContinuePrompt(console::Console& console, int row, int column) {
  console::PRINTAT(console, " Press ", 0, row, column, 4);
  console::PRINTAT(console, "[Enter]", 0, row, column + 7, 132);
  console::PRINTAT(console, " to Continue. ", 0, row, column + 14, 4);
  console::WaitKey(console);
}

}  // namespace veldrix::table
