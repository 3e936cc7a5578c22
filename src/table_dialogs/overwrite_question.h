// The Save Table dialog's question when the file exists already, as a pure step of the key.
#pragma once

#include "platform/platform.h"

namespace veldrix::table_dialogs {

enum class OverwriteAnswer {
  kAskOn,     // any other key: the question stays
  kContinue,  // C: write over the file
  kRedo,      // R: edit the name again
  kAbort,     // Esc: leave the dialog
};

// C and R in either case, and Esc, answer; nothing else does.
OverwriteAnswer NextOverwriteAnswer(platform::PcKey key);

}  // namespace veldrix::table_dialogs
