// The notice box: a one-line message framed in the middle of the screen for two seconds, over
// whatever the screen shows.
#pragma once

#include <string_view>

#include "console/console.h"

namespace veldrix::console {

enum class NoticeSound { kBeep, kSilent };

// The box over rows 10-12, columns 20-60, with `text` in white from `column` of row 11.
void NoticeBox(Console& console, std::string_view text, int column, NoticeSound sound);

}  // namespace veldrix::console
