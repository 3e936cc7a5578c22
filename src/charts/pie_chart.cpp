// The pie's screens, shown in the order NextPieStep gives.
#include "charts/pie_chart.h"

#include <string>

#include "charts/chart_key_wait.h"
#include "charts/chart_screen.h"
#include "charts/column_selection.h"
#include "charts/exploded_view_question.h"
#include "charts/pie_flow.h"
#include "charts/pie_picture.h"
#include "charts/render_chart.h"
#include "charts/show_chart.h"
#include "console/furniture.h"
#include "console/glyph_text.h"
#include "console/keys.h"
#include "console/palette.h"
#include "console/screen_mode.h"
#include "console/video.h"

namespace veldrix::charts {

namespace {

using console::Colour;
using console::Locate;
using console::Print;
using console::SetColours;

// The sign before the chosen wedge's letter: a double bar and a right-pointing triangle.
constexpr console::GlyphText kChoiceSign{" ", console::glyph::kDoubleHorizontal,
                                         console::glyph::kRightPointer, " "};

// The 80x25 text mode set again, without the simulator's command: a cleared text screen.
void PlainTextMode(console::Console& console) {
  console.SetGraphicsMode(false);
  console::ClearScreen(console);
}

// The list of wedges to move out, on the backdrop the question was asked on, with the valid
// choice highlighted; returns that choice.
int16_t WedgeSelectionScreen(console::Console& console, const table::TableState& table,
                             int16_t choice) {
  const int rows = PieRows(table);
  const int base = rows < 6 ? 9 : 6;
  for (int row = 8; row <= 15; ++row)
    console::PrintAt(console, {row, 12}, std::string(60, ' '), console::palette::kPlain);
  Locate(console, {rows < 6 ? 6 : 4, 18}, console::CursorShown::kHidden);
  SetColours(console, console::palette::kBright);
  Print(console, kWedgeHeading);
  console::SetForeground(console, Colour::kLightCyan);
  for (int i = 1; i <= rows; ++i) {
    Locate(console, {base + i, 35});
    Print(console, WedgeLetter(i) + ") " + table.ActiveTable.Cell(i, 0));
  }
  choice = ValidChoice(choice, rows);
  Locate(console, {rows + base + 2, 36}, console::CursorShown::kHidden);
  SetColours(console, console::palette::kEntry);
  Print(console, "a to " + WedgeLetter(rows));
  SetColours(console, console::palette::kAnswer);
  Print(console, std::string(kChoiceSign.view()) + WedgeLetter(choice));
  SetColours(console, console::palette::kHighlight);
  Locate(console, {choice + base, 35});
  Print(console, WedgeLetter(choice) + ") " + table.ActiveTable.Cell(choice, 0));
  return choice;
}

// Graphics mode and both views of the pie, each waiting for a key; graphics mode stays for the
// question's backdrop to end.
void PieViews(console::Console& console, const table::TableState& table, ChartState& charts) {
  console::GraphicsMode(console);
  ChartScreen screen(console);
  const ChartRequest request{.kind = ChartKind::kPie, .column = charts.PieColumnChoice};
  RenderChart(screen, table, request, charts.TilePatterns);
  if (PieHasNegativeView(table, request.column)) {
    // The second view is drawn over the first, whatever the key left on it.
    WaitForChartKey(console, charts);
    RenderNegativePieView(screen, table, request.column, charts.TilePatterns);
  }
  WaitForChartKey(console, charts);
}

PieEvent ShowPieScreen(console::Console& console, const table::TableState& table,
                       ChartState& charts, PieScreen shown) {
  switch (shown) {
    case PieScreen::kColumnSelection:
      return SelectPieColumn(console, table, charts) == Selection::kCancelled ? PieEvent::kCancelled
                                                                              : PieEvent::kChosen;
    case PieScreen::kViews:
      PieViews(console, table, charts);
      return PieEvent::kShown;
    case PieScreen::kBackdrop:
      console::TextMode(console);
      console::SetBorder(console, Colour::kDarkGrey);
      console::TitleFrame(console);
      console::DialogBackdrop(console, PieRows(table));
      return PieEvent::kShown;
    case PieScreen::kQuestion:
      Locate(console, {12, 13});
      SetColours(console, console::palette::kEntry);
      Print(console, kExplodedViewQuestion);
      return PieEventFor(NextExplodeAnswer(console::WaitKey(console).key));
    case PieScreen::kWedgeSelection:
      charts.WedgeChoice = WedgeSelectionScreen(console, table, charts.WedgeChoice);
      return ChooseFromList(console, table, charts.WedgeChoice, PieRows(table) + 1,
                            ListEntries::kWedges) == Selection::kCancelled
                 ? PieEvent::kCancelled
                 : PieEvent::kChosen;
    case PieScreen::kExplodedView:
      ShowChart(console, table, charts,
                {.kind = ChartKind::kPie,
                 .column = charts.PieColumnChoice,
                 .explode = charts.WedgeChoice});
      return PieEvent::kShown;
    case PieScreen::kNextRound:
      console::TitleFrame(console);
      return PieEvent::kShown;
    case PieScreen::kLeave:
      break;
  }
  return PieEvent::kShown;
}

}  // namespace

void PieRun(console::Console& console, const table::TableState& table, ChartState& charts) {
  const PieTable shape{table.ColumnCount <= 1, PieRows(table) <= 1};
  PieScreen screen = PieScreen::kColumnSelection;
  while (screen != PieScreen::kLeave) {
    const PieStep step = NextPieStep(screen, shape, ShowPieScreen(console, table, charts, screen));
    if (step.reset_wedge_choice) charts.WedgeChoice = 1;
    screen = step.screen;
  }
  PlainTextMode(console);
}

}  // namespace veldrix::charts
