// CPU time of showing a 12 x 12 column chart as text: the cell kinds of its picture, and the
// whole symbols rendition with and without colours (bytes as a counter).
#include <benchmark/benchmark.h>

#include <string>

#include "charts/chart_font.h"
#include "charts/chart_furniture.h"
#include "charts/column_picture.h"
#include "platform/chart_rendition/symbol_render.h"
#include "platform/picture/picture_cells.h"

namespace veldrix {
namespace {

std::array<uint8_t, platform::kGraphicsBytes> ColumnChart12x12() {
  table::TableState table;
  table.ReplaceTable(12, 12);
  table.TableActive = true;
  table.ActiveTable.Cell(0, 0) = "Twelve by twelve";
  for (int j = 1; j <= 12; ++j) table.ActiveTable.Cell(0, j) = "C" + std::to_string(j);
  for (int i = 1; i <= 12; ++i) {
    table.ActiveTable.Cell(i, 0) = "Row " + std::to_string(i);
    for (int j = 1; j <= 12; ++j) {
      table.ActiveTable.Cell(i, j) = std::to_string((i * 37 + j * 11) % 97 + 3);
    }
  }
  table::ComputeTableStatistics(table);
  std::array<uint8_t, platform::kGraphicsBytes> memory{};
  charts::ChartScreen screen(memory);
  charts::DrawColumnChartImage(screen, table, charts::TableTitle(table), charts::ChartTiles());
  return memory;
}

void ClassifyCells(benchmark::State& state) {
  const auto memory = ColumnChart12x12();
  // Drawing and deinterleaving stay outside the loop, so only the classification is timed.
  const platform::LinearBitmap rows = platform::Deinterleave(memory);
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::ClassifyCells(rows, charts::ChartFont()));
  }
}
BENCHMARK(ClassifyCells);

void Symbols(benchmark::State& state) {
  const auto memory = ColumnChart12x12();
  const bool colours = state.range(0) != 0;
  size_t bytes = 0;
  for (auto _ : state) {
    // The string is made anew in each pass, so its allocation is part of the measured time.
    const std::string out =
        platform::terminal::RenderSymbols(memory, {25, 80, 0, 0}, charts::ChartFont(), colours);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Symbols)->ArgName("colours")->Arg(1)->Arg(0);

}  // namespace
}  // namespace veldrix
