#include "app/convert_format.h"

#include <cctype>
#include <string>

namespace veldrix::app {

namespace {

struct FormatName {
  std::string_view word;
  TableFormat format;
};

constexpr FormatName kFormats[] = {
    {"vel", TableFormat::kVel},   {"csv", TableFormat::kCsv},  {"tsv", TableFormat::kTsv},
    {"xlsx", TableFormat::kXlsx}, {"slk", TableFormat::kSylk}, {"dif", TableFormat::kDif},
};

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::optional<TableFormat> ParseTableFormat(std::string_view word) {
  for (const FormatName& f : kFormats) {
    if (SameNoCase(word, f.word)) return f.format;
  }
  return std::nullopt;
}

platform::Result<TableFormat> TableFormatForOutput(std::string_view name,
                                                   std::optional<TableFormat> given) {
  if (given) return *given;
  const size_t slash = name.find_last_of('/');
  const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  if (dot == std::string_view::npos) return TableFormat::kVel;
  const std::string_view extension = base.substr(dot + 1);
  if (std::optional<TableFormat> format = ParseTableFormat(extension)) return *format;
  return platform::Unexpected(platform::Failure{
      std::string(name) + ": convert writes " + std::string(kTableFormatNames) +
      " (by OUT's extension, or --format NAME), not \"." + std::string(extension) + "\""});
}

}  // namespace veldrix::app
