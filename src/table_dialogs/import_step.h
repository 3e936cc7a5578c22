// Getting a table from a file: the picker over the home folder's files of one kind, then the
// kind's reader on the chosen file.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "table/active_table.h"
#include "table_dialogs/file_picker.h"

namespace veldrix::table {

// The Main Menu's three import commands. Draws the dialog backdrop and the kind's heading, runs
// the picker and reads the chosen file; the caller restores its menu screen afterwards.
// Esc in the picker, or a file that cannot be opened, leaves the table and ActiveFileName as
// they were (the latter with a message that waits for a key).
void ImportTableFile(console::Console& console, TableState& state, FileKind kind);

// Why a picked file could not be opened, for the user; empty when it opened. On success `fd`
// holds the open descriptor (the caller closes it).
std::string OpenPickedFile(const std::string& path, int& fd);

}  // namespace veldrix::table
