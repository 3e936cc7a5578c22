// Which of a workbook's sheets --sheet names: by its name, or by its number counted from 1 (a
// name that is also a number is taken as the name first); the first sheet when none is named.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldrix::table {

// --sheet: a sheet's name, or its number from 1; nothing for the first sheet.
using SheetChoice = std::optional<std::string>;

// The index (from 0) of the chosen sheet among `names`, in the workbook's order; nothing when
// there is no such sheet.
std::optional<size_t> PickSheet(const std::vector<std::string>& names, const SheetChoice& choice);

// Whether the sheet at `index` of that name may be the chosen one, for a reader that meets the
// sheets one by one before it knows them all (PickSheet decides among those it kept).
bool MayBeChosen(const SheetChoice& choice, size_t index, std::string_view name);

// The refusal for a choice that names no sheet: what there is to choose from, for example
// the file has no sheet "Data"; its sheets: "Summary", "Data 2", "3"
std::string NoSuchSheet(const SheetChoice& choice, const std::vector<std::string>& names);

}  // namespace veldrix::table
