// The small text rules the readers, the dialogs and the command line share: blanks cut from a
// cell or a name, the byte-order mark before a text file's first line, a path's last part.
#pragma once

#include <string_view>

namespace veldrix::table {

// The mark some editors put before a UTF-8 file's first byte.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

// Without the blanks and tabs at either end (a CSV field, a count in a header line).
constexpr std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Without the blanks at either end (a cell as the user typed it).
constexpr std::string_view WithoutOuterBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Without the blanks at its end (a name padded to its field, a label).
constexpr std::string_view WithoutTrailingBlanks(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// The last part of a path: the file's name without its folders.
constexpr std::string_view BaseName(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace veldrix::table
