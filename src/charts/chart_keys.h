// What the keys mean at a chart, as a pure function of the key (the pie's exploded-view question
// is exploded_view_question.h).
#pragma once

#include "platform/platform.h"

namespace veldrix::charts {

enum class ChartKey {
  kPrint,     // P (either case): print the chart, then leave it
  kSnapshot,  // F: write it to a snapshot file, then leave it
  kLeave,     // any other key
};
ChartKey ChartKeyFor(platform::PcKey key);

}  // namespace veldrix::charts
