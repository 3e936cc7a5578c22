// The decisions of the chart screens' keys as tables: the choice lists, the key at a chart,
// the exploded-view question.
#include <gtest/gtest.h>

#include "charts/chart_keys.h"
#include "charts/list_choice_moves.h"
#include "platform/key_codes.h"
#include "support/test_keys.h"

namespace veldrix::charts {
namespace {

namespace scan = platform::scan;

using testing::Char;
using testing::Extended;

TEST(ListChoiceMoves, KeysToSteps) {
  struct Case {
    int choice;
    int entries;
    bool numbered;
    platform::PcKey key;
    ListStep want;
  };
  const Case cases[] = {
      {1, 12, true, Extended(scan::kUp), {12, ListAction::kMove}},
      {12, 12, true, Extended(scan::kDown), {1, ListAction::kMove}},
      {5, 12, true, Extended(scan::kAltF1), {4, ListAction::kMove}},
      {5, 12, true, Extended(scan::kAltF9), {6, ListAction::kMove}},
      {5, 12, true, Extended(scan::kF1), {5, ListAction::kNone}},
      {5, 12, true, Char('\r'), {5, ListAction::kAccept}},
      {5, 12, true, Char('\x1b'), {5, ListAction::kCancel}},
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

TEST(ChartKeys, PrintSnapshotOrLeaveAndTheExplodedViewQuestion) {
  EXPECT_EQ(ChartKeyFor(Char('p')), ChartKey::kPrint);
  EXPECT_EQ(ChartKeyFor(Char('F')), ChartKey::kSnapshot);
  EXPECT_EQ(ChartKeyFor(Char('\r')), ChartKey::kLeave);
  // An extended key is never a letter, whatever its scan code ('P' is Down's).
  EXPECT_EQ(ChartKeyFor(Extended(scan::kDown)), ChartKey::kLeave);
  EXPECT_EQ(ExplodeAnswerFor(Char('y')), ExplodeAnswer::kYes);
  EXPECT_EQ(ExplodeAnswerFor(Char('n')), ExplodeAnswer::kNo);
  EXPECT_EQ(ExplodeAnswerFor(Char('\x1b')), ExplodeAnswer::kNo);
  EXPECT_EQ(ExplodeAnswerFor(Char('q')), ExplodeAnswer::kOther);
  EXPECT_EQ(ExplodeAnswerFor(Extended(scan::kUp)), ExplodeAnswer::kOther);
}

}  // namespace
}  // namespace veldrix::charts
