// Splitting CSV and TSV text into records and fields, as the common readers of CSV do.
//
// A field that begins with a double quote (after blanks) is quoted, by RFC 4180: it runs to
// the closing quote, a doubled quote inside it stands for one, and delimiters and line ends
// inside it belong to it; after the closing quote only blanks may stand before the delimiter
// or line end. In a field that does not begin with a quote a double quote is a character like
// any other (5'11" is a height, 37°36'37.8"N a place). Blanks around unquoted fields are
// dropped. Every line end outside quotes (CR, LF or CR LF) ends a record, empty lines too.
#pragma once

#include <cstddef>
#include <string_view>

namespace veldrix::table {

class CsvSink {
 public:
  virtual ~CsvSink() = default;
  virtual void Field(std::string_view text, bool quoted) = 0;
  virtual void EndRecord() = 0;
  // Asked after each record: false stops the split there.
  virtual bool WantsMore() const { return true; }
};

enum class CsvSplitError {
  kNone,
  kUnclosedQuote,   // the file ends inside a quoted field
  kTextAfterQuote,  // something other than blanks between a closing quote and the delimiter
};

struct CsvSplit {
  CsvSplitError error = CsvSplitError::kNone;
  size_t record = 0;  // 1-based record the error stands in
  size_t end = 0;     // where the split stopped: after the last record's line end
};

// Sends every field and record end to `sink`; stops at the first error, or when the sink wants
// no more. Text after the last line end makes a last record.
CsvSplit SplitCsv(std::string_view text, char delimiter, CsvSink& sink);

}  // namespace veldrix::table
