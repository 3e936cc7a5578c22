/*
 * Prints a red prompt in three pieces and then blocks until WaitKey returns.
 */
#include "table_dialogs/continue_prompt.h"

#include "console/keys.h"
#include "console/video.h"

namespace veldrix::table_dialogs {

void ContinuePrompt(console::Console& console, int row, int column) {
  console::PrintAt(console, {row, column}, " Press ",
                   console::Attribute{console::Colour::kRed, console::Colour::kBlack});
  // The first two pieces are 7 characters each, hence the offsets 7 and 14; the prompt takes 28
  // columns in all.
  console::PrintAt(console, {row, column + 7}, "[Enter]",
                   console::Attribute{console::Colour::kRed, console::Colour::kBlack, true});
  console::PrintAt(console, {row, column + 14}, " to Continue. ",
                   console::Attribute{console::Colour::kRed, console::Colour::kBlack});
  console::WaitKey(console);
}

}  // namespace veldrix::table_dialogs
