// Getting a table from a file: the picker over the home folder's files of one kind, then the
// kind's reader on the chosen file.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/failure/result.h"
#include "platform/files/unique_fd.h"
#include "table/active_table.h"
#include "table_dialogs/file_picker.h"

namespace veldrix::table_dialogs {

// The Main Menu's three import commands. Draws the dialog backdrop and the kind's heading, runs
// the picker and reads the chosen file; the caller restores its menu screen afterwards.
// Esc in the picker, or a file that cannot be opened or read to its end, leaves the table and
// ActiveFileName as they were (the latter two with a message that waits for a key).
void ImportTableFile(console::Console& console, table::TableState& state,
                     table::TableFileKind kind);

// The picked file opened for reading, or why it could not be, for the user.
platform::Result<platform::UniqueFd> OpenPickedFile(const std::string& path);

}  // namespace veldrix::table_dialogs
