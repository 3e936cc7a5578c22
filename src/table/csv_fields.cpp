#include "table/csv_fields.h"

#include <string>

namespace veldrix::table {

namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

CsvSplit SplitCsv(std::string_view text, char delimiter, CsvSink& sink) {
  size_t at = 0;
  size_t record = 1;
  std::string quoted;
  // Consumes the line end at `at` (CR LF as one) and ends the record.
  const auto end_record = [&] {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    ++at;
    sink.EndRecord();
    ++record;
  };
  while (at < text.size()) {
    size_t start = at;
    while (start < text.size() && text[start] == ' ') ++start;
    if (start < text.size() && text[start] == '"') {
      quoted.clear();
      at = start + 1;
      for (;;) {
        if (at >= text.size()) return {CsvSplitError::kUnclosedQuote, record};
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            quoted += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        quoted += text[at++];
      }
      while (at < text.size() && text[at] == ' ') ++at;
      if (at < text.size() && text[at] != delimiter && !IsLineEnd(text[at]))
        return {CsvSplitError::kTextAfterQuote, record};
      sink.Field(quoted, true);
    } else {
      at = start;
      while (at < text.size() && text[at] != delimiter && !IsLineEnd(text[at])) ++at;
      size_t end = at;
      while (end > start && text[end - 1] == ' ') --end;
      sink.Field(text.substr(start, end - start), false);
    }
    if (at >= text.size()) {
      sink.EndRecord();
      break;
    }
    if (text[at] == delimiter) {
      ++at;
      // A delimiter at the very end leaves one empty field, and the record ends with the file.
      if (at == text.size()) {
        sink.Field({}, false);
        sink.EndRecord();
      }
      continue;
    }
    end_record();
    if (!sink.WantsMore()) return {CsvSplitError::kNone, record, at};
  }
  return {CsvSplitError::kNone, record, text.size()};
}

}  // namespace veldrix::table
