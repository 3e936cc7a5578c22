// What the three file readers show while they work and when they refuse a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace veldrix::table_dialogs {

// The file name without its trailing blanks (names from the file picker are padded to 12).
std::string TrimmedFileName(std::string_view name);

// "Reading NAME file..." at 17,12 and "Analyzing NAME..." at 17,44, in the current colours.
void ShowReading(console::Console& console, std::string_view file_name);
void ShowAnalyzing(console::Console& console, std::string_view file_name);

// The yellow-on-red box at rows 18-21, column 24: the first line (table::DoesNotMatch) and
// table::kTheRequirements, each centred in the box, then BEEP.
void ShowRefusalBox(console::Console& console, std::string_view first_line);

// Why a file was refused (TableRead::reason: a size bound, the requirement of its layout), or
// what the user should know about an accepted one (its notes), under the reader's own words:
// on row 23 in yellow on black, centred; a longer text goes on at a blank on row 24 (and is cut
// with "..." after that). The text is UTF-8 or code page 437 (it may quote a file's cell); nothing
// for an empty text.
void ShowReason(console::Console& console, std::string_view text);
// An accepted file's notes in the same place: one note as ShowReason shows it, two or more one
// row each (rows 23 and 24, each cut to fit).
void ShowNotes(console::Console& console, const std::vector<std::string>& notes);

}  // namespace veldrix::table_dialogs
