// The decisions of the chart screens as tables: the choice lists, the key at a chart, the
// exploded-view question and the order of the pie's screens.
#include <gtest/gtest.h>

#include "charts/chart_keys.h"
#include "charts/exploded_view_question.h"
#include "charts/list_choice_moves.h"
#include "charts/pie_flow.h"
#include "platform/key_codes.h"
#include "support/test_keys.h"

namespace veldrix::charts {
namespace {

using testing::Char;
using testing::Key;

TEST(ListChoiceMoves, KeysToSteps) {
  struct Case {
    int choice;
    int entries;
    bool numbered;
    platform::PcKey key;
    ListStep want;
  };
  const Case cases[] = {
      {1, 12, true, Key("Up"), {12, ListAction::kMove}},
      {12, 12, true, Key("Down"), {1, ListAction::kMove}},
      {5, 12, true, Key("Alt+F1"), {4, ListAction::kMove}},
      {5, 12, true, Key("Alt+F9"), {6, ListAction::kMove}},
      {5, 12, true, Key("F1"), {5, ListAction::kNone}},
      {5, 12, true, Key("Enter"), {5, ListAction::kAccept}},
      {5, 12, true, Key("Esc"), {5, ListAction::kCancel}},
      {5, 12, true, Char('9'), {9, ListAction::kPick}},
      {5, 3, true, Char('4'), {5, ListAction::kNone}},
      {5, 12, true, Char('0'), {5, ListAction::kNone}},
      {5, 12, true, Char('a'), {5, ListAction::kNone}},
      {1, 4, false, Char('c'), {3, ListAction::kPick}},
      {1, 4, false, Char('D'), {4, ListAction::kPick}},
      {1, 4, false, Char('e'), {1, ListAction::kNone}},
      {1, 4, false, Char('1'), {1, ListAction::kNone}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextListStep(c.choice, c.entries, c.numbered, c.key), c.want)
        << c.choice << " of " << c.entries << ", " << platform::KeyName(c.key);
  }
}

TEST(ChartKeys, PrintSnapshotOrLeave) {
  EXPECT_EQ(ChartKeyFor(Char('p')), ChartKey::kPrint);
  EXPECT_EQ(ChartKeyFor(Char('F')), ChartKey::kSnapshot);
  EXPECT_EQ(ChartKeyFor(Key("Enter")), ChartKey::kLeave);
  // An extended key is never a letter, whatever its scan code ('P' is Down's).
  EXPECT_EQ(ChartKeyFor(Key("Down")), ChartKey::kLeave);
}

TEST(ExplodedViewQuestion, YNAndEscAnswerAndEveryOtherKeyToo) {
  struct Case {
    platform::PcKey key;
    ExplodeAnswer want;
  };
  const Case cases[] = {
      {Char('Y'), ExplodeAnswer::kYes},
      {Char('y'), ExplodeAnswer::kYes},
      {Char('N'), ExplodeAnswer::kNo},
      {Char('n'), ExplodeAnswer::kNo},
      {Key("Esc"), ExplodeAnswer::kNo},
      {Key("Enter"), ExplodeAnswer::kOther},
      {Char('q'), ExplodeAnswer::kOther},
      {Key("Space"), ExplodeAnswer::kOther},
      // Up's scan code is 'H', Down's 'P': an extended key is never a letter.
      {Key("Up"), ExplodeAnswer::kOther},
      {Key("F1"), ExplodeAnswer::kOther},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextExplodeAnswer(c.key), c.want) << platform::KeyName(c.key);
}

TEST(PieFlow, EachScreensOutcomeToTheNextScreen) {
  constexpr PieTable kWide{false, false};  // columns to choose, wedges to explode
  constexpr PieTable kOneColumn{true, false};
  constexpr PieTable kOneRow{false, true};
  constexpr PieTable kOneOfEach{true, true};
  using S = PieScreen;
  using E = PieEvent;
  struct Case {
    S screen;
    PieTable table;
    E event;
    PieStep want;
  };
  const Case cases[] = {
      {S::kColumnSelection, kWide, E::kChosen, {S::kViews}},
      {S::kColumnSelection, kWide, E::kCancelled, {S::kLeave}},
      {S::kViews, kWide, E::kShown, {S::kBackdrop}},
      {S::kBackdrop, kWide, E::kShown, {S::kQuestion}},
      // One wedge: no question, the round ends as if N had answered it.
      {S::kBackdrop, kOneRow, E::kShown, {S::kNextRound}},
      {S::kBackdrop, kOneOfEach, E::kShown, {S::kLeave}},
      {S::kQuestion, kWide, E::kYes, {S::kWedgeSelection}},
      {S::kQuestion, kWide, E::kNo, {S::kNextRound}},
      {S::kQuestion, kOneColumn, E::kNo, {S::kLeave}},
      // Another key is no refusal: the pie comes round again, from wedge a).
      {S::kQuestion, kWide, E::kOther, {S::kNextRound, true}},
      {S::kQuestion, kOneColumn, E::kOther, {S::kNextRound, true}},
      {S::kWedgeSelection, kWide, E::kChosen, {S::kExplodedView}},
      {S::kWedgeSelection, kWide, E::kCancelled, {S::kNextRound}},
      {S::kWedgeSelection, kOneColumn, E::kCancelled, {S::kLeave}},
      {S::kExplodedView, kWide, E::kShown, {S::kBackdrop}},
      {S::kNextRound, kOneColumn, E::kShown, {S::kColumnSelection}},
  };
  for (const Case& c : cases) {
    const PieStep got = NextPieStep(c.screen, c.table, c.event);
    EXPECT_EQ(got, c.want) << static_cast<int>(c.screen) << " on " << static_cast<int>(c.event)
                           << " gave " << static_cast<int>(got.screen);
  }
}

}  // namespace
}  // namespace veldrix::charts
