/*
 * Maps the screen just shown, the table's shape and the screen's outcome to the next screen,
 * keeping no state between calls. The exploded view leads back to the backdrop and the question,
 * so several wedges can be shown in turn within one round. The outcome matters only after the two
 * selections and the question.
 */
#include "charts/pie_flow.h"

namespace veldrix::charts {

namespace {

// The round ended with SelectionCancelled set: only a one-column pie leaves on it.
PieStep RoundDeclined(PieTable table) {
  return {table.one_column ? PieScreen::kLeave : PieScreen::kNextRound};
}

}  // namespace

PieStep NextPieStep(PieScreen screen, PieTable table, PieEvent event) {
  switch (screen) {
    case PieScreen::kColumnSelection:
      return {event == PieEvent::kCancelled ? PieScreen::kLeave : PieScreen::kViews};
    case PieScreen::kViews:
    case PieScreen::kExplodedView:
      return {PieScreen::kBackdrop};
    case PieScreen::kBackdrop:
      return table.one_row ? RoundDeclined(table) : PieStep{PieScreen::kQuestion};
    case PieScreen::kQuestion:
      if (event == PieEvent::kYes) return {PieScreen::kWedgeSelection};
      if (event == PieEvent::kNo) return RoundDeclined(table);
      // Only this step resets the wedge choice; a declined round leaves it as it was.
      return {PieScreen::kNextRound, true};
    case PieScreen::kWedgeSelection:
      return event == PieEvent::kCancelled ? RoundDeclined(table)
                                           : PieStep{PieScreen::kExplodedView};
    case PieScreen::kNextRound:
      return {PieScreen::kColumnSelection};
    case PieScreen::kLeave:
      break;
  }
  return {PieScreen::kLeave};
}

}  // namespace veldrix::charts
