// The file names of the Save Table dialog: the proposal made from the table's file name, and
// the ".VEL" name made from what the user typed.
#pragma once

#include <string>
#include <string_view>

namespace veldrix::table_dialogs {

inline constexpr size_t kSaveFieldWidth = 12;

// ActiveFileName with its extension replaced by "VEL" (unless it already ends in "VEL"), padded
// with the field's fill character to 12. Without a dot the proposal is just "VEL".
std::string ProposedSaveName(std::string_view active_file_name);

// The edited name as a ".VEL" name in upper case. The test for "VEL" comes before the
// upper-casing, so "data.vel" becomes "DATA.VEL" and "TRAVEL" stays as it is.
std::string NormalisedSaveName(std::string_view edited);

// A name padded with the fill character to the field's width.
std::string PaddedSaveName(std::string_view name);

// Whether the padded name is no name at all (the edit was empty or began with a dot).
bool IsEmptySaveName(std::string_view padded);

}  // namespace veldrix::table_dialogs
