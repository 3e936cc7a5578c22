// What the keys mean at a chart and at the pie's exploded-view question, as pure functions of
// the key.
#pragma once

#include "platform/platform.h"

namespace veldrix::charts {

enum class ChartKey {
  kPrint,     // P (either case): print the chart, then leave it
  kSnapshot,  // F: write it to a snapshot file, then leave it
  kLeave,     // any other key
};
ChartKey ChartKeyFor(platform::PcKey key);

enum class ExplodeAnswer {
  kYes,    // Y (either case): pick a wedge to move out
  kNo,     // N or Esc
  kOther,  // any other key: no exploded view, the wedge choice back to 1
};
ExplodeAnswer ExplodeAnswerFor(platform::PcKey key);

}  // namespace veldrix::charts
