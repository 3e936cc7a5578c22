// What the user is told when a reader refuses a file: the same words on the import screens and
// on the command line.
#pragma once

#include <string>
#include <string_view>

#include "table/table_kind_sniff.h"

namespace veldrix::table {

// A table file (or CSV) the reader refuses.
inline constexpr std::string_view kCannotUseThisFile = "Cannot use this data file.";
// A SYLK file without its identification record.
inline constexpr std::string_view kNotASylkFile = "This is not a SYLK file.";

// A spreadsheet file the reader refuses, in two halves (the screens box them one above the
// other): "This SYLK file does not match" / "the requirements of the program".
constexpr std::string_view DoesNotMatch(TableFileKind kind) {
  return kind == TableFileKind::kDif ? "This DIF file does not match"
                                     : "This SYLK file does not match";
}
inline constexpr std::string_view kTheRequirements = "the requirements of the program";

inline std::string DoesNotMatchTheRequirements(TableFileKind kind) {
  return std::string(DoesNotMatch(kind)) + " " + std::string(kTheRequirements);
}

}  // namespace veldrix::table
