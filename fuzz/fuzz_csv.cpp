// The CSV and TSV reader: one input is one file. It must return (never crash or read outside
// its buffers), count the rows it does not keep as the split sees them, and, when it accepts
// the file, give a table that keeps the active table's rules and that the Save dialog can write.
#include <cstdlib>
#include <string_view>

#include "table/csv_fields.h"
#include "table/csv_import.h"
#include "table/table_file.h"
#include "table/table_kind_sniff.h"
#include "table/text_helpers.h"

namespace {

// The records that are not empty, as the split sees them.
class RecordCount final : public veldrix::table::CsvSink {
 public:
  size_t non_empty = 0;
  void Field(std::string_view text, bool /*quoted*/) override {
    if (!veldrix::table::Trimmed(text).empty()) empty_ = false;
  }
  void EndRecord() override {
    if (!empty_) ++non_empty;
    empty_ = true;
  }

 private:
  bool empty_ = true;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veldrix::table;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)SniffTableKind(bytes, "FUZZ.CSV");
  if (const auto sheet = ReadCsvSheet(bytes, {})) {
    const std::string_view text = WithoutByteOrderMark(bytes);
    RecordCount reference;
    if (SplitCsv(text, CsvDelimiter(text), reference).error != CsvSplitError::kNone) std::abort();
    if (sheet->kept.total != reference.non_empty) std::abort();
  }
  const auto read = ReadCsvTable(bytes);
  if (!read) {
    if (read.error().why.empty()) std::abort();
    return 0;
  }
  const CsvTable& csv = *read;
  if (csv.rows < 1 || csv.rows > MaxTableSize || csv.columns < 1 || csv.columns > MaxTableSize ||
      csv.grid.rows() != csv.rows || csv.grid.columns() != csv.columns) {
    std::abort();
  }
  TableState state;
  state.ReplaceTable(csv.rows, csv.columns);
  state.ActiveTable = csv.grid;
  // Cells never hold a line end of their own: each table row is one line of the file.
  size_t lines = 0;
  for (const char c : TableFileText(state)) lines += c == '\n' ? 1 : 0;
  if (lines != static_cast<size_t>(csv.rows) + 2) std::abort();
  return 0;
}
