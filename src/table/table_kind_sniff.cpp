/*
 * Picks the reader for a table file by trying the first line's signs in turn and falling back on
 * the name's extension. Content comes first, so a file named .DIF that starts with "ID;P" is still
 * read as SYLK.
 */
#include "table/table_kind_sniff.h"

#include <cctype>
#include <string>

#include "table/text_helpers.h"

namespace veldrix::table {

namespace {

std::string_view FirstLine(std::string_view head) {
  head = WithoutByteOrderMark(head);
  return head.substr(0, head.find_first_of("\r\n"));
}

bool IsCount(std::string_view text) {
  text = Trimmed(text);
  // The loop would pass empty text, and a line of just "," would then look like two counts.
  if (text.empty()) return false;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

std::string UpperExtension(std::string_view file_name) {
  file_name = BaseName(file_name);
  const size_t dot = file_name.find_last_of('.');
  std::string extension;
  if (dot == std::string_view::npos) return extension;
  for (const char c : file_name.substr(dot + 1)) {
    extension += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return extension;
}

}  // namespace

TableFileKind SniffTableKind(std::string_view head, std::string_view file_name) {
  const std::string_view line = FirstLine(head);
  if (line.substr(0, 4) == "ID;P") return TableFileKind::kSylk;
  if (Trimmed(line) == "TABLE") return TableFileKind::kDif;
  // Split at the first comma only: "12,5" is two counts, but "12,5,3" leaves "5,3", which is not
  // all digits, so the extension decides.
  const size_t comma = line.find(',');
  if (comma != std::string_view::npos && IsCount(line.substr(0, comma)) &&
      IsCount(line.substr(comma + 1))) {
    return TableFileKind::kTable;
  }
  const std::string extension = UpperExtension(file_name);
  if (extension == "VEL") return TableFileKind::kTable;
  if (extension == "SLK") return TableFileKind::kSylk;
  if (extension == "DIF") return TableFileKind::kDif;
  return TableFileKind::kCsv;
}

}  // namespace veldrix::table
