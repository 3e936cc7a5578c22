// Which reader a table file needs, told from its first bytes, its name's extension as a hint.
#pragma once

#include <string_view>

namespace veldrix::table {

enum class TableFileKind { kTable, kSylk, kDif, kCsv };

// The kind the first line shows: "ID;P" a SYLK file, a line that is just "TABLE" a DIF file,
// two counts separated by a comma a table file. Without such a sign the extension decides
// (.VEL, .SLK, .DIF in any case, so that their readers give their own reasons), and anything
// else is read as CSV or TSV.
TableFileKind SniffTableKind(std::string_view head, std::string_view file_name);

}  // namespace veldrix::table
