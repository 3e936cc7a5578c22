#include "table/sheet_choice.h"

#include <charconv>

#include "table/cell_text.h"

namespace veldrix::table {

namespace {

// The sheet's number from 1, when the choice is one.
std::optional<size_t> Number(const std::string& choice) {
  size_t number = 0;
  const char* end = choice.data() + choice.size();
  const auto [ptr, ec] = std::from_chars(choice.data(), end, number);
  if (ec != std::errc() || ptr != end || number == 0) return std::nullopt;
  return number;
}

constexpr size_t kNamesShown = 12;

}  // namespace

std::optional<size_t> PickSheet(const std::vector<std::string>& names, const SheetChoice& choice) {
  if (names.empty()) return std::nullopt;
  if (!choice) return 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == *choice) return i;
  }
  if (const std::optional<size_t> number = Number(*choice); number && *number <= names.size()) {
    return *number - 1;
  }
  return std::nullopt;
}

bool MayBeChosen(const SheetChoice& choice, size_t index, std::string_view name) {
  if (!choice) return index == 0;
  if (name == *choice) return true;
  const std::optional<size_t> number = Number(*choice);
  return number && *number == index + 1;
}

std::string NoSuchSheet(const SheetChoice& choice, const std::vector<std::string>& names) {
  if (names.empty()) return "the file holds no sheet";
  std::string why =
      "the file has no sheet " + QuotedForMessage(choice.value_or("")) + "; its sheets: ";
  for (size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
    if (i > 0) why += ", ";
    why += QuotedForMessage(names[i]);
  }
  if (names.size() > kNamesShown) {
    why += " and " + std::to_string(names.size() - kNamesShown) + " more";
  }
  return why;
}

}  // namespace veldrix::table
