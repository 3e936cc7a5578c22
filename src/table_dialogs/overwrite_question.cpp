/*
 * Decides on the key's ASCII code alone and keeps no state, so the caller repeats the question for
 * as long as kAskOn comes back.
 */
#include "table_dialogs/overwrite_question.h"

namespace veldrix::table_dialogs {

OverwriteAnswer NextOverwriteAnswer(platform::PcKey key) {
  switch (key.ascii) {
    case '\x1b':
      return OverwriteAnswer::kAbort;
    case 'C':
    case 'c':
      return OverwriteAnswer::kContinue;
    case 'R':
    case 'r':
      return OverwriteAnswer::kRedo;
    default:
      return OverwriteAnswer::kAskOn;
  }
}

}  // namespace veldrix::table_dialogs
