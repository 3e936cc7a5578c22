#include "table/block_choice.h"

#include <cctype>
#include <charconv>

#include "platform/codepage/utf8_to_cp437.h"
#include "table/text_helpers.h"

namespace veldrix::table {

namespace {

std::optional<size_t> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

platform::Result<std::vector<BlockItem>> ParseBlockList(std::string_view list,
                                                        std::string_view option) {
  const auto fail = [&](const std::string& why) {
    return platform::Unexpected(platform::Failure{std::string(option) + " " + why});
  };
  std::vector<BlockItem> items;
  size_t start = 0;
  for (;;) {
    const size_t comma = list.find(',', start);
    const std::string_view word =
        Trimmed(list.substr(start, comma == std::string_view::npos ? list.npos : comma - start));
    if (word.empty()) {
      return fail("needs numbers, ranges (19-30) or labels separated by commas, not \"" +
                  std::string(list) + "\"");
    }
    BlockItem item{std::string(word), std::nullopt, std::nullopt, {}};
    const size_t dash = word.find('-');
    if (const std::optional<size_t> number = WholeNumber(word)) {
      item.first = item.last = number;
    } else if (dash != std::string_view::npos && WholeNumber(word.substr(0, dash)) &&
               WholeNumber(word.substr(dash + 1))) {
      item.first = WholeNumber(word.substr(0, dash));
      item.last = WholeNumber(word.substr(dash + 1));
      if (*item.last < *item.first) {
        return fail("range \"" + item.text + "\" runs backwards; write it " +
                    std::to_string(*item.last) + "-" + std::to_string(*item.first));
      }
    }
    if (item.first && *item.first == 0) {
      return fail("counts from 1 (the first of the values), not \"" + item.text + "\"");
    }
    if (item.IsLabel()) item.key = LabelKey(item.text);
    items.push_back(std::move(item));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

std::string LabelKey(std::string_view text) {
  std::string key = platform::Utf8ToCp437(Trimmed(text));
  for (char& c : key) {
    if (static_cast<unsigned char>(c) < 0x80)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

}  // namespace veldrix::table
