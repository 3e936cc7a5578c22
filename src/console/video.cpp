#include "console/video.h"

#include <cstring>

namespace veldrix::console {

namespace {

constexpr int kPageCells = 2000;

// Offset in cells of (row, column) within a page; may be outside 0..1999.
long CellIndex(int row, int column) {
  return static_cast<long>(row - 1) * 80 + static_cast<long>(column - 1);
}

// Scrolls page 0 up one row, the new bottom row blank in the current colours.
void ScrollUp(Console& console) {
  std::memmove(&console.cells()[0], &console.cells()[160], 160 * 24);
  const uint8_t attribute = CurrentAttribute(console).Byte();
  for (int c = 0; c < 80; ++c) {
    console.cells()[160 * 24 + c * 2] = ' ';
    console.cells()[160 * 24 + c * 2 + 1] = attribute;
  }
}

void NewLine(Console& console) {
  console.state().cursor_column = 1;
  if (console.state().cursor_row >= 25) {
    ScrollUp(console);
    console.state().cursor_row = 25;
  } else {
    ++console.state().cursor_row;
  }
}

}  // namespace

void PrintAt(Console& console, Pos at, std::string_view text, Attribute attribute) {
  long index = CellIndex(at.row, at.col);
  const uint8_t attr = attribute.Byte();
  uint8_t* base = console.cells().data();
  for (char ch : text) {
    if (index >= kPageCells) break;
    if (index >= 0) {
      base[index * 2] = static_cast<uint8_t>(ch);
      base[index * 2 + 1] = attr;
    }
    ++index;
  }
}

void SetAttribute(Console& console, Pos at, Attribute attribute, int count) {
  long index = CellIndex(at.row, at.col);
  const uint8_t attr = attribute.Byte();
  uint8_t* base = console.cells().data();
  for (int i = 0; i < count && index < kPageCells; ++i, ++index) {
    if (index >= 0) base[index * 2 + 1] = attr;
  }
}

CursorLines MHTBINIT(const Console& console) {
  // Bits 4 and 5 of the BIOS equipment word, both set, mean a monochrome adapter with its text
  // memory at segment B000; other combinations get B800.
  bool monochrome = (console.platform().hardware.equipment_word & 0x30) == 0x30;
  if (monochrome) return CursorLines{0xB000, 0, 13, 5, 13};
  return CursorLines{0xB800, 0, 7, 4, 7};
}

VideoConfig VIDCFG(const Console& console) {
  const platform::DisplayHardware& hw = console.platform().hardware;
  return VideoConfig{hw.video_mode, hw.columns, hw.rows, hw.adapter_memory_kb, hw.adapter_bits};
}

void SetCursorShown(Console& console, bool shown) {
  console.state().cursor_visible = shown;
}

void Locate(Console& console, Pos at, CursorShown shown) {
  console.state().cursor_row = at.row;
  console.state().cursor_column = at.col;
  if (shown != CursorShown::kUnchanged)
    console.state().cursor_visible = shown == CursorShown::kShown;
}

void SetColours(Console& console, Attribute colours) {
  // Blink is kept as 16 added to the foreground, and CurrentAttribute turns it into bit 7.
  // Blinking yellow on blue is stored as 30 and 1, giving 14 + 16 + 128 = 158.
  console.state().foreground = static_cast<int>(colours.foreground) + (colours.blink ? 16 : 0);
  console.state().background = static_cast<int>(colours.background) & 7;
}

void SetForeground(Console& console, Colour foreground) {
  // The stored value stays below 16, so this also ends blinking set by SetColours.
  console.state().foreground = static_cast<int>(foreground);
}

void SetBorder(Console& console, Colour border) {
  console.state().border = static_cast<int>(border);
}

Attribute CurrentAttribute(const Console& console) {
  const int fg = console.state().foreground;
  int attribute = (fg & 15) | ((console.state().background & 7) << 4);
  if (fg >= 16) attribute |= 128;
  return Attribute::FromByte(static_cast<uint8_t>(attribute));
}

void Print(Console& console, std::string_view text) {
  const Attribute attribute = CurrentAttribute(console);
  ConsoleState& s = console.state();
  for (char ch : text) {
    if (s.cursor_row < 1) s.cursor_row = 1;
    if (s.cursor_column < 1) s.cursor_column = 1;
    if (s.cursor_column > 80) NewLine(console);
    if (s.cursor_row > 25) {
      ScrollUp(console);
      s.cursor_row = 25;
    }
    console.Put({s.cursor_row, s.cursor_column}, {static_cast<uint8_t>(ch), attribute});
    ++s.cursor_column;
  }
  // A text that filled column 80 wraps when the next character comes (a line break after it
  // does not give an extra empty row).
}

void PrintLine(Console& console, std::string_view text) {
  Print(console, text);
  NewLine(console);
}

void ClearScreen(Console& console) {
  const uint8_t attribute = CurrentAttribute(console).Byte();
  for (int i = 0; i < platform::kTextPageBytes; i += 2) {
    console.cells()[i] = ' ';
    console.cells()[i + 1] = attribute;
  }
  console.state().cursor_row = 1;
  console.state().cursor_column = 1;
}

std::string CentredText(std::string_view text, size_t width) {
  const std::string_view shown = text.substr(0, width);
  std::string line(width, ' ');
  // An odd spare column goes to the right: 3 characters in a width of 8 get 2 blanks before and 3
  // after. Longer text was already cut to the width, so the subtraction cannot wrap.
  line.replace((width - shown.size()) / 2, shown.size(), shown);
  return line;
}

}  // namespace veldrix::console
