// Direct cell writes, the display survey, and
// console printing at the console cursor.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/screen_types.h"

namespace veldrix::console {

// Writes text into consecutive cells of the screen from `at`; a text that passes column 80
// continues on the next row. Cells past (25, 80) are dropped.
void PrintAt(Console& console, Pos at, std::string_view text, Attribute attribute);  // PRINTAT
// Sets the attribute of count cells from `at`, running on like PrintAt; the characters stay.
void SetAttribute(Console& console, Pos at, Attribute attribute, int count);  // SETATTR

struct CursorLines {
  int segment;
  int page;
  int bottom_line;
  int half_top_line;
  int bottom_line2;
};
CursorLines MHTBINIT(const Console& console);

struct VideoConfig {
  int mode;
  int columns;
  int rows;
  int adapter_memory_kb;
  int adapters;  // the survey's bit set
};
VideoConfig VIDCFG(const Console& console);

// text in the middle of a line of width blanks (cut to fit), for a message under a field.
std::string CentredText(std::string_view text, size_t width);

// Console printing: a cursor and colours that stay until changed.
// Moves the cursor to `at`, and shows or hides it unless kUnchanged.
enum class CursorShown { kUnchanged, kHidden, kShown };
void Locate(Console& console, Pos at, CursorShown shown = CursorShown::kUnchanged);  // Locate
// Locate(, , shown): the cursor shown or hidden where it stands.
void SetCursorShown(Console& console, bool shown);
// Color(foreground, background): the colours console printing uses from now on; the
// attribute's blink bit blinks the foreground.
void SetColours(Console& console, Attribute colours);
// Color(foreground): the foreground alone, the background kept.
void SetForeground(Console& console, Colour foreground);
// Color(, , border): the border (overscan) colour.
void SetBorder(Console& console, Colour border);
// Prints at the cursor in the current colours; at column 80 it continues on the next row.
void Print(Console& console, std::string_view text);
// Print followed by a line break.
void PrintLine(Console& console, std::string_view text);
void ClearScreen(Console& console);

// The attribute console printing uses now.
Attribute CurrentAttribute(const Console& console);

}  // namespace veldrix::console
