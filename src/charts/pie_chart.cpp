// The pie's flow: the column, both views, the exploded-view question and the wedge selection.
#include "charts/pie_chart.h"

#include <optional>
#include <string>

#include "charts/chart_key_loop.h"
#include "charts/chart_keys.h"
#include "charts/column_selection.h"
#include "charts/render_chart.h"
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

// The list of wedges to move out, on the backdrop the question was asked on, with the valid
// choice highlighted; returns that choice.
int16_t WedgeSelectionScreen(console::Console& console, const table::TableState& table,
                             int16_t choice) {
  const int rows = PieRows(table);
  const int base = rows < 6 ? 9 : 6;
  for (int row = 8; row <= 15; ++row)
    console::PrintAt(console, {row, 12}, std::string(60, ' '),
                     console::Attribute{console::Colour::kLightGrey, console::Colour::kBlack});
  Locate(console, rows < 6 ? 6 : 4, 18, 0);
  Color(console, kWhite, kBlack);
  Print(console, kWedgeHeading);
  Color(console, kLightCyan);
  for (int i = 1; i <= rows; ++i) {
    Locate(console, base + i, 35);
    Print(console, WedgeLetter(i) + ") " + table.ActiveTable.Cell(i, 0));
  }
  choice = ValidChoice(choice, rows);
  Locate(console, rows + base + 2, 36, 0);
  Color(console, kLightCyan, kBlack);
  Print(console, "a to " + WedgeLetter(rows));
  Color(console, kYellow, kBlack);
  Print(console, " \xCD\x10 " + WedgeLetter(choice));
  Color(console, kBlack, kLightGrey);
  Locate(console, choice + base, 35);
  Print(console, WedgeLetter(choice) + ") " + table.ActiveTable.Cell(choice, 0));
  return choice;
}

}  // namespace

bool DrawPie(console::Console& console, const table::TableState& table, ChartState& charts) {
  {
    console::GraphicsMode(console);
    ChartScreen screen(console);
    ChartRequest request;
    request.kind = ChartKind::kPie;
    request.column = charts.PieColumnChoice;
    RenderChart(screen, table, request, charts.TilePatterns);
    if (PieHasNegativeView(table, request.column)) {
      // The second view is drawn over the first, whatever the key left on it.
      ChartKeyLoop(console, charts);
      RenderNegativePieView(screen, table, request.column, charts.TilePatterns);
    }
    ChartKeyLoop(console, charts);
  }
  const int rows = PieRows(table);
  while (true) {
    console::TextMode(console);
    Color(console, std::nullopt, std::nullopt, 8);
    console::TitleFrame(console);
    console::DialogBackdrop(console, rows);
    if (rows <= 1) {
      // One wedge: nothing to explode, and no question to leave by. Back to the caller as if
      // the answer had been N.
      return true;
    }
    Locate(console, 12, 13);
    Color(console, kLightCyan, kBlack);
    Print(console, kExplodedViewQuestion);
    const ExplodeAnswer answer = ExplodeAnswerFor(WaitForKey(console));
    if (answer == ExplodeAnswer::kYes) {
      charts.WedgeChoice = WedgeSelectionScreen(console, table, charts.WedgeChoice);
      if (ChooseFromList(console, table, charts.WedgeChoice, rows + 1, ListEntries::kWedges))
        return true;
      DrawExplodedPie(console, table, charts, charts.WedgeChoice);
      continue;
    }
    if (answer == ExplodeAnswer::kNo) return true;
    charts.WedgeChoice = 1;
    return false;
  }
}

void DrawExplodedPie(console::Console& console, const table::TableState& table, ChartState& charts,
                     int moved) {
  console::GraphicsMode(console);
  ChartScreen screen(console);
  ChartRequest request;
  request.kind = ChartKind::kPie;
  request.column = charts.PieColumnChoice;
  request.explode = moved;
  RenderChart(screen, table, request, charts.TilePatterns);
  ChartKeyLoop(console, charts);
  console::TextMode(console);
}

void PieRun(console::Console& console, const table::TableState& table, ChartState& charts) {
  while (true) {
    if (table.ColumnCount > 1) {
      if (SelectPieColumn(console, table, charts)) {
        PlainTextMode(console);
        return;
      }
    } else {
      charts.PieColumnChoice = 1;
    }
    const bool cancelled = DrawPie(console, table, charts);
    if (cancelled && table.ColumnCount <= 1) break;
    console::TitleFrame(console);
  }
  PlainTextMode(console);
}

}  // namespace veldrix::charts
