// The same small sheet read from each of today's formats beside its CSV: the Zürich sales as
// LibreOffice writes them (.xlsx, .ods, .xls), the .ods under a million repeated empty rows,
// and the CSV they were made from, through the CSV reader. Run as bench/spreadsheet_read_bench.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "table/csv_import.h"
#include "table/spreadsheet_readers.h"

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VELDRIX_SOURCE_DIR) + "/tests/fixtures/spreadsheets/" + name,
                   std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void ReadCsv(benchmark::State& state) {
  const std::string bytes = Fixture("zurich_sales.csv");
  for (auto _ : state) benchmark::DoNotOptimize(veldrix::table::ReadCsvTable(bytes));
}
BENCHMARK(ReadCsv);

void ReadSpreadsheet(benchmark::State& state, const char* file) {
  const std::string bytes = Fixture(file);
  const auto kind = veldrix::table::SpreadsheetKindOf(bytes);
  if (!kind) {
    state.SkipWithError("not a spreadsheet");
    return;
  }
  for (auto _ : state) {
    auto sheet = veldrix::table::ReadSpreadsheet(*kind, bytes, std::nullopt);
    if (!sheet) state.SkipWithError(sheet.error().why.c_str());
    benchmark::DoNotOptimize(sheet);
  }
}
BENCHMARK_CAPTURE(ReadSpreadsheet, xlsx, "libreoffice.xlsx");
BENCHMARK_CAPTURE(ReadSpreadsheet, ods, "libreoffice.ods");
BENCHMARK_CAPTURE(ReadSpreadsheet, xls, "libreoffice.xls");
BENCHMARK_CAPTURE(ReadSpreadsheet, ods_under_a_million_empty_rows, "repeated_rows.ods");
BENCHMARK_CAPTURE(ReadSpreadsheet, xlsx_under_a_million_empty_rows, "repeated_rows.xlsx");

}  // namespace
