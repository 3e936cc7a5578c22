#include "charts/exploded_view_question.h"

namespace veldrix::charts {

ExplodeAnswer NextExplodeAnswer(platform::PcKey key) {
  // An extended key has character 0, so it is never a letter whatever its scan code.
  switch (key.ascii) {
    case 'Y':
    case 'y':
      return ExplodeAnswer::kYes;
    case 'N':
    case 'n':
    case '\x1b':
      return ExplodeAnswer::kNo;
    default:
      return ExplodeAnswer::kOther;
  }
}

}  // namespace veldrix::charts
