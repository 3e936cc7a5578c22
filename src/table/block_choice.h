// --rows and --columns: which rows and columns of a sheet larger than a table make the table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/result.h"

namespace veldrix::table {

// One item of a list as given: a number (1 the first row or column of values), a range of them
// ("19-30"), or a label or the start of one that only one label has.
struct BlockItem {
  std::string text;             // as given (UTF-8)
  std::optional<size_t> first;  // a number or a range: its first number
  std::optional<size_t> last;   // and its last (the number again for a single one)
  std::string key;              // a label: LabelKey(text)
  bool IsLabel() const { return !first.has_value(); }
};

// The lists as given; an empty list keeps every row (or column).
struct BlockChoice {
  std::vector<BlockItem> rows;
  std::vector<BlockItem> columns;
  bool empty() const { return rows.empty() && columns.empty(); }
};

// "19-30,Orders,3": items split at commas. A failure names what does not fit (an empty item,
// a range that runs backwards, a zero), for the option `option` ("--rows").
platform::Result<std::vector<BlockItem>> ParseBlockList(std::string_view list,
                                                        std::string_view option);

// A label as the lists compare it: code page 437, without blanks at its ends, ASCII letters in
// lower case (letter case does not count).
std::string LabelKey(std::string_view text);

// Whether a label (its LabelKey) may be what a label item names: it begins with the item.
inline bool LabelMayMatch(std::string_view label_key, const BlockItem& item) {
  return item.IsLabel() && label_key.starts_with(item.key);
}

}  // namespace veldrix::table
