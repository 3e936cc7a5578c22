// The " Press [Enter] to Continue. " line every import ends with.
#pragma once

#include "console/console.h"

namespace veldrix::table_dialogs {

// Shows the prompt at (row, column) of page 0 and waits until any key is pressed (a key already
// waiting counts).
void ContinuePrompt(console::Console& console, int row, int column);

}  // namespace veldrix::table_dialogs
