#include "charts/pie_chart.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "charts/chart_furniture.h"
#include "charts/chart_key_loop.h"
#include "charts/chart_keys.h"
#include "charts/column_selection.h"
#include "charts/number_format.h"
#include "charts/pie_geometry.h"
#include "console/colours.h"
#include "console/furniture.h"
#include "console/keys.h"
#include "console/screen_mode.h"
#include "console/video.h"

namespace veldrix::charts {

namespace {

using console::colour::kBlack;
using console::colour::kLightCyan;
using console::colour::kLightGrey;
using console::colour::kWhite;
using console::colour::kYellow;

using console::Color;
using console::Locate;
using console::Print;

int Rows(const table::TableState& table) {
  return std::clamp<int>(table.RowCount, 0, table::MaxTableSize);
}

std::string Letter(const console::StartupValues& startup, int i) {
  return std::string(1, startup.ColumnLetters[std::clamp(i, 0, 12)]);
}

void PercentageList(ChartScreen& screen, const PieValues& values, double total,
                    const console::StartupValues& startup) {
  const int rows = values.rows;
  const int q = rows < 6 ? 15 : rows <= 9 ? 11 : 12;
  for (int i = 1; i <= rows; ++i) {
    CanvasText(screen, i + q, 67,
               Letter(startup, i) + " =" + FormatPercent(values.v[i] * 100 / total));
  }
}

void FillAndLetter(ChartScreen& screen, const PieValues& values, double total, int i, double start,
                   double angle, const console::StartupValues& startup, bool fill, bool letter) {
  const TextCell label = WedgeLabelCell(start, angle);
  if (fill && std::fabs(values.v[i]) > total * kPieFillShare) {
    const Pixel seed = WedgeFillSeed(label);
    CanvasFill(screen, seed.x, seed.y, startup.TilePatterns[i]);
  }
  if (letter) CanvasText(screen, label.row, label.column, Letter(startup, i));
}

// The 80x25 text mode set again, without the simulator's command: a cleared text screen.
void PlainTextMode(console::Console& console) {
  console.SetGraphicsMode(false);
  console::ClearScreen(console);
}

platform::PcKey WaitForKey(console::Console& console) {
  std::optional<platform::KeyPress> press;
  while (!press) press = console::PollKeyPress(console);
  return press->key;
}

// The list of wedges to move out, on the backdrop the question was asked on.
void WedgeSelectionScreen(console::Console& console, const table::TableState& table,
                          int16_t& choice) {
  const int rows = Rows(table);
  const int base = rows < 6 ? 9 : 6;
  for (int row = 8; row <= 15; ++row)
    console::PRINTAT(console, std::string(60, ' '), 0, row, 12, 7);
  Locate(console, rows < 6 ? 6 : 4, 18, 0);
  Color(console, kWhite, kBlack);
  Print(console, kWedgeHeading);
  Color(console, kLightCyan);
  for (int i = 1; i <= rows; ++i) {
    Locate(console, base + i, 35);
    Print(console, Letter(console.startup(), i) + ") " + table.ActiveTable.Cell(i, 0));
  }
  ValidateChoice(choice, rows);
  Locate(console, rows + base + 2, 36, 0);
  Color(console, kLightCyan, kBlack);
  Print(console, "a to " + Letter(console.startup(), rows));
  Color(console, kYellow, kBlack);
  Print(console, " \xCD\x10 " + Letter(console.startup(), choice));
  Color(console, kBlack, kLightGrey);
  Locate(console, choice + base, 35);
  Print(console, Letter(console.startup(), choice) + ") " + table.ActiveTable.Cell(choice, 0));
}

}  // namespace

void DrawPieFrame(ChartScreen& screen, const table::TableState& table, int column,
                  const console::StartupValues& startup) {
  const int rows = Rows(table);
  const bool wide = WideLayout(table);
  ChartFrame(screen, wide);
  if (rows < 6) {
    CanvasText(screen, 4, 67, "Legend");
    LegendBox(screen, 34, rows);
  } else if (rows <= 11) {
    CanvasText(screen, 1, 67, "Legend");
  }
  if (rows < 6) {
    CanvasText(screen, 14, 67, "Portion");
    LegendBox(screen, 114, rows);
  } else if (rows <= 11 && table.ColumnCount <= 9) {
    CanvasText(screen, 13, 67, "Portion");
  }
  DrawLegendEntries(screen, table, startup.ColumnLetters, false);
  const std::string& label = table.ActiveTable.Cell(0, column);
  const int length = static_cast<int>(label.size());
  const int start = wide ? (80 - length) / 2 : 33 - length / 2;
  CanvasText(screen, 3, std::max(1, start), label);
}

bool DrawPieWedges(ChartScreen& screen, const table::TableState& table, int column, PiePass pass,
                   const console::StartupValues& startup) {
  const PieValues values = ColumnValues(table, column);
  const double total = PieTotal(values, true);
  PercentageList(screen, values, total, startup);
  bool negatives = false;
  double start = kPieStart;
  for (int i = 1; i <= values.rows; ++i) {
    const double angle = WedgeAngle(values.v[i], total);
    const double end = i == values.rows ? kPieFullTurn : start + angle;
    bool drawn = false;
    if (pass == PiePass::kPositive) {
      if (values.v[i] >= 0) {
        drawn = true;
      } else {
        negatives = true;
        CanvasText(screen, 24, 32, kPositivePortions);
      }
    } else {
      drawn = values.v[i] < 0;
    }
    if (drawn) {
      CanvasArc(screen, kPieCentreX, kPieCentreY, kPieRadius, start, end);
      FillAndLetter(screen, values, total, i, start, angle, startup, true, true);
    }
    start = end;
  }
  return negatives;
}

void ClearForNegativeView(ChartScreen& screen) {
  for (int row = 4; row <= 24; ++row) CanvasText(screen, row, 2, std::string(60, ' '));
  CanvasText(screen, 24, 32, kNegativePortions);
}

void DrawExplodedPieImage(ChartScreen& screen, const table::TableState& table, int column,
                          int moved, const console::StartupValues& startup) {
  DrawPieFrame(screen, table, column, startup);
  const PieValues values = ColumnValues(table, column);
  const int rows = values.rows;
  if (rows < 1) return;
  const int s = std::clamp(moved, 1, rows);
  double total = PieTotal(values, false);
  // Every value 0: no shares to work out. The pie is drawn as the normal view draws it.
  if (total == 0) total = PieTotal(values, true);
  PercentageList(screen, values, total, startup);

  // The rest of the pie, each wedge a hair short of its share, the last closing the circle.
  double moved_start = 0;
  double moved_end = 0;
  double moved_angle = 0;
  double start = kPieStart;
  for (int i = 1; i <= rows; ++i) {
    double angle = WedgeAngle(values.v[i], total);
    if (i == s && s < rows) {
      moved_start = start;
      moved_end = start + angle;
      moved_angle = angle;
      start += angle;
      ++i;
      angle = WedgeAngle(values.v[i], total);
    }
    if (i == s && s == rows) {
      moved_start = start;
      moved_end = kPieFullTurn;
      moved_angle = angle;
      start = kPieFullTurn;
    }
    // A wedge narrower than the hair (a value of 0) keeps its ends equal: shortened past its
    // start it would run the wrong way round the whole pie.
    const double end = i < rows ? start + std::min(0.0, angle + 0.00001) : kPieFullTurn;
    CanvasArc(screen, kPieCentreX, kPieCentreY, kPieRadius, start, end);
    start = end;
  }

  // The moved wedge, about 21 pixels out horizontally and 10 vertically.
  const double middle = -(moved_angle / 2 + moved_start);
  const double cx = RoundHalfEven(kPieCentreX + kPieRadius * std::cos(middle) / 7);
  const double cy = RoundHalfEven(kPieCentreY - kPieRadius * std::sin(middle) * 0.0666667);
  CanvasArc(screen, cx, cy, kPieRadius, moved_start, moved_end);

  // Fills, then letters, where the unmoved pie has them.
  for (const bool fill : {true, false}) {
    start = kPieStart;
    for (int i = 1; i <= rows; ++i) {
      const double angle = WedgeAngle(values.v[i], total);
      const double end = i == rows ? kPieFullTurn : start + angle;
      FillAndLetter(screen, values, total, i, start, angle, startup, fill, !fill);
      start = end;
    }
  }
}

void PieFrame(console::Console& console, const table::TableState& table, ChartState& charts) {
  console::GraphicsMode(console);
  ChartScreen screen(console);
  DrawPieFrame(screen, table, charts.PieColumnChoice, console.startup());
}

void DrawPie(console::Console& console, const table::TableState& table, ChartState& charts,
             int& cancelled) {
  {
    ChartScreen screen(console);
    const int column = charts.PieColumnChoice;
    if (DrawPieWedges(screen, table, column, PiePass::kPositive, console.startup())) {
      ChartKeyLoop(console, charts);
      ClearForNegativeView(screen);
      DrawPieWedges(screen, table, column, PiePass::kNegative, console.startup());
    }
    ChartKeyLoop(console, charts);
  }
  const int rows = Rows(table);
  while (true) {
    console::TextMode(console);
    Color(console, std::nullopt, std::nullopt, 8);
    console::TitleFrame(console);
    console::DialogBackdrop(console, rows);
    if (rows <= 1) {
      // One wedge: nothing to explode, and no question to leave by. Back to the caller as if
      // the answer had been N.
      cancelled = console::kTrue;
      return;
    }
    Locate(console, 12, 13);
    Color(console, kLightCyan, kBlack);
    Print(console, kExplodedViewQuestion);
    const ExplodeAnswer answer = ExplodeAnswerFor(WaitForKey(console));
    if (answer == ExplodeAnswer::kYes) {
      WedgeSelectionScreen(console, table, charts.WedgeChoice);
      cancelled = console::kFalse;
      ChooseFromList(console, table, charts.WedgeChoice, cancelled, rows + 1, kWedgeEntries);
      if (cancelled != console::kFalse) return;
      DrawExplodedPie(console, table, charts, charts.WedgeChoice);
      continue;
    }
    if (answer == ExplodeAnswer::kNo) {
      cancelled = console::kTrue;
      return;
    }
    charts.WedgeChoice = 1;
    return;
  }
}

void DrawExplodedPie(console::Console& console, const table::TableState& table, ChartState& charts,
                     int moved) {
  console::GraphicsMode(console);
  ChartScreen screen(console);
  DrawExplodedPieImage(screen, table, charts.PieColumnChoice, moved, console.startup());
  ChartKeyLoop(console, charts);
  console::TextMode(console);
}

void PieRun(console::Console& console, const table::TableState& table, ChartState& charts) {
  while (true) {
    int cancelled = console::kFalse;
    if (table.ColumnCount > 1) {
      SelectPieColumn(console, table, charts, cancelled);
      if (cancelled != console::kFalse) {
        PlainTextMode(console);
        return;
      }
    } else {
      charts.PieColumnChoice = 1;
    }
    PieFrame(console, table, charts);
    DrawPie(console, table, charts, cancelled);
    if (cancelled != console::kFalse && table.ColumnCount <= 1) break;
    console::TitleFrame(console);
  }
  PlainTextMode(console);
}

}  // namespace veldrix::charts
