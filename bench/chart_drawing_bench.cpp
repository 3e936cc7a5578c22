// CPU time of drawing each chart kind of a full 12 x 12 table into the chart screen of a
// headless console (no key wait, no display): the work between a menu key and the chart.
#include <benchmark/benchmark.h>

#include <string>

#include "charts/bar_picture.h"
#include "charts/chart_furniture.h"
#include "charts/chart_state.h"
#include "charts/column_picture.h"
#include "charts/line_picture.h"
#include "charts/pie_picture.h"
#include "console/console.h"
#include "platform/headless/headless_platform.h"

namespace veldrix::charts {
namespace {

struct Fixture {
  platform::headless::HeadlessPlatform machine;
  // Must stay below machine: members are built in declaration order and destroyed in reverse, so
  // the platform passed in here exists before the console and outlives it.
  console::Console console{machine.platform()};
  table::TableState table;
  ChartState charts;

  Fixture() {
    table.ReplaceTable(12, 12);
    table.TableActive = true;
    table.ActiveTable.Cell(0, 0) = "Monthly Figures by Branch";
    for (int j = 1; j <= 12; ++j) table.ActiveTable.Cell(0, j) = "Month " + std::to_string(j);
    for (int i = 1; i <= 12; ++i) {
      table.ActiveTable.Cell(i, 0) = "Branch " + std::to_string(i);
      for (int j = 1; j <= 12; ++j) {
        table.ActiveTable.Cell(i, j) = std::to_string(10 + (i * 37 + j * 53) % 90);
      }
    }
    table::ComputeTableStatistics(table);
    charts.PieColumnChoice = 5;
  }
};

template <typename Draw>
void DrawEachIteration(benchmark::State& state, Draw draw) {
  Fixture f;
  for (auto _ : state) {
    // Clearing the memory and building the screen happen inside the timed loop, so both count in
    // each chart's figure; the fixture's setup does not.
    f.console.graphics_memory().fill(0);
    ChartScreen screen(f.console);
    draw(f, screen);
    benchmark::DoNotOptimize(f.console.graphics_memory().data());
  }
}

void BarChart(benchmark::State& state) {
  DrawEachIteration(state, [](Fixture& f, ChartScreen& screen) {
    DrawBarChartImage(screen, f.table, TableTitle(f.table), 5, f.charts.TilePatterns);
  });
}
BENCHMARK(BarChart);

void ColumnChart(benchmark::State& state) {
  DrawEachIteration(state, [](Fixture& f, ChartScreen& screen) {
    DrawColumnChartImage(screen, f.table, TableTitle(f.table), f.charts.TilePatterns);
  });
}
BENCHMARK(ColumnChart);

void LineChart(benchmark::State& state) {
  DrawEachIteration(state, [](Fixture& f, ChartScreen& screen) {
    DrawLineChartImage(screen, f.table, TableTitle(f.table));
  });
}
BENCHMARK(LineChart);

void PieChart(benchmark::State& state) {
  DrawEachIteration(state, [](Fixture& f, ChartScreen& screen) {
    DrawPieFrame(screen, f.table, TableTitle(f.table), f.charts.PieColumnChoice);
    DrawPieWedges(screen, f.table, f.charts.PieColumnChoice, PiePass::kPositive,
                  f.charts.TilePatterns);
  });
}
BENCHMARK(PieChart);

void ExplodedPieChart(benchmark::State& state) {
  DrawEachIteration(state, [](Fixture& f, ChartScreen& screen) {
    DrawExplodedPieImage(screen, f.table, TableTitle(f.table), f.charts.PieColumnChoice, 4,
                         f.charts.TilePatterns);
  });
}
BENCHMARK(ExplodedPieChart);

}  // namespace
}  // namespace veldrix::charts
