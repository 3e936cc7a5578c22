// The pie's flow on the Graph Options Menu's P, as a pure step: which screen comes next after
// each screen's outcome (the screens themselves are drawn by pie_chart.cpp).
#pragma once

#include "charts/exploded_view_question.h"

namespace veldrix::charts {

enum class PieScreen {
  kColumnSelection,  // the column of the pie (chosen without asking for a one-column table)
  kViews,            // both views of the pie in graphics mode, a key after each
  kBackdrop,         // text mode, the title frame and the backdrop the question is asked on
  kQuestion,         // the exploded-view question, waiting for its key
  kWedgeSelection,   // the wedges listed, one chosen
  kExplodedView,     // the pie with the chosen wedge moved out, a key
  kNextRound,        // the title frame drawn again before the column selection
  kLeave,            // a cleared text screen, back to the menu
};

// How the screen just shown ended.
enum class PieEvent {
  kShown,      // a view was shown and its key taken, or the backdrop drawn
  kChosen,     // a column or wedge was chosen
  kCancelled,  // Esc at a column or wedge selection
  kYes,        // the question answered Y
  kNo,         // the question answered N or Esc
  kOther,      // the question answered by another key
};

// The question's answer as the flow's event.
constexpr PieEvent PieEventFor(ExplodeAnswer answer) {
  switch (answer) {
    case ExplodeAnswer::kYes:
      return PieEvent::kYes;
    case ExplodeAnswer::kNo:
      return PieEvent::kNo;
    case ExplodeAnswer::kOther:
      break;
  }
  return PieEvent::kOther;
}

struct PieTable {
  bool one_column = false;  // no column to choose: declining the question leaves the pie
  bool one_row = false;     // one wedge: nothing to explode, so no question is asked
};

struct PieStep {
  PieScreen screen = PieScreen::kLeave;
  bool reset_wedge_choice = false;  // the next wedge selection starts at a) again
  bool operator==(const PieStep&) const = default;
};

// PieRun's rounds as one step. A round ends declined (N, Esc, a cancelled wedge
// selection, or a pie of one row after its backdrop) or by another key at the question; the
// next round starts at the column selection, except that a declined one-column pie leaves.
PieStep NextPieStep(PieScreen screen, PieTable table, PieEvent event);

}  // namespace veldrix::charts
