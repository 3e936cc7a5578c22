// The file picker: the matching files of the home folder in four columns, one chosen with the
// arrow keys and Enter.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "table/active_table.h"
#include "table/table_kind_sniff.h"

namespace veldrix::table_dialogs {

// "*.VEL", "*.SLK", "*.DIF" or "*.CSV". The menus list table files (with the CSV and TSV files
// among them), SYLK files and DIF files.
std::string_view FilePattern(table::TableFileKind kind);

// The search pattern for the kind's files in a folder ("" = the current folder).
std::string PickerSearchPattern(std::string_view folder, table::TableFileKind kind);

// The attribute mask of the search: read-only, hidden, system and archive files; no folders.
inline constexpr int kPickerAttributeMask = 39;

// What the picker gives: the chosen name as the table's file name (the listed name, padded with
// blanks to 12 characters) and where to open it, or "ESC" and no path.
struct PickedFile {
  std::string text;
  std::string path;
  bool chosen() const { return text != kAborted; }
  static constexpr std::string_view kAborted = "ESC";
};

// A listed name as the picker shows it in 12 characters, padded with blanks: a longer name its
// first characters, or, when it has an extension of up to four letters, as many of its first
// characters as leave room for "~" and the extension ("quarterly.xlsx" as "quarte~.xlsx").
std::string PickerCell(std::string_view name);

// Runs the picker over `names` (already listed); the panel of DialogBackdrop(0) is showing.
// No names: "No Files Found", a key, TableActive false and "ESC".
PickedFile PickFromList(console::Console& console, table::TableState& state,
                        const std::vector<std::string>& names, std::string_view folder);

// The name patterns of the kind's list: the kind's pattern; for table files also "*.CSV", "*.TSV",
// "*.XLSX", "*.ODS" and "*.XLS". The one place that says which files each list holds.
std::span<const std::string_view> PickerPatterns(table::TableFileKind kind);

// The names the picker lists for the kind in `folder`, from one read of it, sorted by name
// whatever their case.
std::vector<std::string> PickerListing(std::string_view folder, table::TableFileKind kind);

// Lists the kind's files of console.startup().HomeDirectory and runs the picker over them.
PickedFile FilePicker(console::Console& console, table::TableState& state,
                      table::TableFileKind kind);

}  // namespace veldrix::table_dialogs
