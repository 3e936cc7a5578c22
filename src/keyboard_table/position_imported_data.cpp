#include "keyboard_table/position_imported_data.h"

#include <cctype>
#include <cmath>

#include "console/boxes.h"
#include "console/keys.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

namespace scan = platform::scan;
namespace glyph = console::glyph;
using console::PrintAt;
using platform::IsExtended;

constexpr console::Attribute kScreen{console::Colour::kWhite, console::Colour::kBlue};
constexpr console::Attribute kFrame{console::Colour::kLightRed, console::Colour::kBlack};
constexpr console::Attribute kTitle{console::Colour::kYellow, console::Colour::kBlack};
constexpr console::Attribute kMap{console::Colour::kCyan, console::Colour::kBlack};

// Makes a string of one glyph code so that it can be joined with literals; a bare uint8_t added to
// a literal would shift its pointer instead.
std::string Ch(uint8_t code) {
  return std::string(1, static_cast<char>(code));
}

// ASCII letters only: keys are code page 437 bytes whatever the locale.
int MapRow(int row) {
  // Rows 1 to 13 land on screen rows 5 to 17, inside the frame's borders on rows 4 and 18.
  return row + 4;
}
int MapColumn(int column) {
  // Six screen columns for each cell: column 1 starts at 3 and column 13 at 75.
  return 3 + 6 * (column - 1);
}

void DrawFrames(console::Console& console) {
  console::DrawBox(console, {1, 1, 25, 80}, console::FrameStyle::kDouble, {kScreen, kScreen});
  console::DrawBox(console, {4, 2, 18, 79}, console::FrameStyle::kDouble,
                   {console::palette::kBlank, kFrame});
}

void DrawHint(console::Console& console, bool label_row, bool label_column) {
  if (label_row && label_column) {
    PrintAt(console, {21, 3},
            "Row and column labels were picked for import - You cannot move the highlight",
            console::palette::kBright);
  } else if (label_row) {
    PrintAt(console, {21, 14},
            "Use -" + Ch(glyph::kRightPointer) + " " + Ch(glyph::kLeftPointer) +
                "- to move highlighted block to desired location.",
            console::palette::kBright);
  } else if (label_column) {
    PrintAt(console, {21, 15},
            "Use " + Ch(glyph::kUpArrow) + " " + Ch(glyph::kDownArrow) +
                " to move highlighted block to desired location.",
            console::palette::kBright);
  } else {
    PrintAt(console, {21, 11},
            "Use -" + Ch(glyph::kRightPointer) + " " + Ch(glyph::kUpArrow) + " " +
                Ch(glyph::kLeftPointer) + "- " + Ch(glyph::kDownArrow) +
                " to move highlighted block to desired location.",
            console::palette::kBright);
  }
}

void DrawMap(console::Console& console, const table::TableGrid& keyboard_table,
             const table::TableBlock& b) {
  for (int r = 1; r <= kKeyboardTableSize; ++r) {
    for (int c = 1; c <= kKeyboardTableSize; ++c) {
      std::string text;
      if (r == 1 && c == 1) {
        text = "      ";
      } else {
        text = keyboard_table.Cell(r, c).empty() ? "____" : "DATA";
        if (c != kKeyboardTableSize) text += "  ";
      }
      PrintAt(console, {MapRow(r), MapColumn(c)}, text, kMap);
    }
  }
  for (int r = b.top + 1; r <= b.bottom + 1; ++r) {
    for (int c = b.left + 1; c <= b.right + 1; ++c) {
      int width = (c == b.right + 1 || c == kKeyboardTableSize) ? 4 : 6;
      console::SetAttribute(console, {MapRow(r), MapColumn(c)}, console::palette::kHighlight,
                            width);
    }
  }
}

// Column where a title centred on column 40 starts.
int CentredColumn(const std::string& title) {
  // Halves go to the even number in the default rounding mode: length 5 gives 2 and column 38,
  // length 7 gives 4 and column 36.
  return 40 - static_cast<int>(std::nearbyint(static_cast<double>(title.size()) / 2.0));
}

void AskForTitle(console::Console& console, const std::string& active_title,
                 std::string& keyboard_title) {
  DrawFrames(console);
  const char* question = "Do you wish to Import this Title into your Keyboard Data Table [Y/N]?";
  if (keyboard_title.empty()) {
    PrintAt(console, {9, 4},
            "Your Keyboard Data Table has no Title.  The Title for the Active Table is:",
            console::palette::kBright);
    PrintAt(console, {11, CentredColumn(active_title)}, active_title, kTitle);
    PrintAt(console, {13, 6}, question, console::palette::kBright);
  } else {
    PrintAt(console, {7, 23}, "Your Keyboard Data Table is Titled:", console::palette::kBright);
    PrintAt(console, {9, CentredColumn(keyboard_title)}, keyboard_title, kTitle);
    PrintAt(console, {11, 23}, "The Title for the Active Table is:", console::palette::kBright);
    PrintAt(console, {13, CentredColumn(active_title)}, active_title, kTitle);
    PrintAt(console, {15, 6}, question, console::palette::kBright);
  }
  for (;;) {
    const uint8_t answer = platform::UpperCaseKey(console::WaitKey(console).key.ascii);
    if (answer == 'Y') {
      keyboard_title = active_title;
      return;
    }
    if (answer == 'N' || answer == '\x1b') return;
  }
}

void CopyBlock(const table::TableGrid& active_table, table::TableGrid& keyboard_table,
               const table::TableBlock& origin, const table::TableBlock& at) {
  for (int i = at.top; i <= at.bottom; ++i) {
    for (int j = at.left; j <= at.right; ++j) {
      if (i == 0 && j == 0) continue;  // the title never lands on the corner cell
      // The offset from the target's corner finds the source: with origin.top 2 and at.top 5, i =
      // 6 reads active row 3 and writes keyboard row 7. Empty source cells are copied too,
      // blanking what was there.
      keyboard_table.Cell(i + 1, j + 1) =
          active_table.Cell(origin.top + i - at.top, origin.left + j - at.left);
    }
  }
}

}  // namespace

// Moves both opposite edges by one so the size stays the same, or returns false and leaves the
// block as it was. Up and Left stop at 1, so a block picked without labels cannot enter the label
// row or column. A key that is not an arrow returns true with no move.
bool MoveImportBlock(table::TableBlock& block, bool label_row, bool label_column,
                     platform::PcKey key) {
  if (IsExtended(key, scan::kUp)) {
    if (block.top <= 1) return false;
    --block.top;
    --block.bottom;
  } else if (IsExtended(key, scan::kDown)) {
    if (label_row || block.bottom >= table::MaxTableSize) return false;
    ++block.top;
    ++block.bottom;
  } else if (IsExtended(key, scan::kLeft)) {
    if (block.left <= 1) return false;
    --block.left;
    --block.right;
  } else if (IsExtended(key, scan::kRight)) {
    if (label_column || block.right >= table::MaxTableSize) return false;
    ++block.left;
    ++block.right;
  }
  return true;
}

void PositionImportedData(console::Console& console, const table::TableGrid& active_table,
                          table::TableGrid& keyboard_table, const table::TableBlock& import_block,
                          std::string& keyboard_title) {
  if (import_block == table::TableBlock{}) return;
  const bool label_row = import_block.top == 0;
  const bool label_column = import_block.left == 0;
  table::TableBlock at = import_block;

  console::ClearScreen(console);
  DrawFrames(console);
  PrintAt(console, {1, 13},
          Ch(glyph::kDoubleHorizontal) + Ch(glyph::kSingleVerticalDoubleLeft) +
              " Position Imported Data into Keyboard Created Table " +
              Ch(glyph::kSingleVerticalDoubleRight) + Ch(glyph::kDoubleHorizontal),
          kScreen);
  console::DrawBox(console, {20, 2, 24, 79}, console::FrameStyle::kDouble,
                   {console::palette::kBlank, kFrame});
  DrawHint(console, label_row, label_column);
  PrintAt(console, {22, 6},
          "The word DATA in a cell means the Keyboard Table has data in that cell.",
          console::palette::kBright);
  PrintAt(console, {23, 20}, "Press [Enter] to process.   [Esc] to Abort.",
          console::palette::kBright);
  DrawMap(console, keyboard_table, at);

  for (;;) {
    const platform::PcKey key = console::WaitKey(console).key;
    if (key.ascii == '\x1b') return;
    if (key.ascii == '\r') {
      const std::string& active_title = active_table.Cell(0, 0);
      if (active_title != keyboard_title) AskForTitle(console, active_title, keyboard_title);
      CopyBlock(active_table, keyboard_table, import_block, at);
      return;
    }
    bool arrow = IsExtended(key, scan::kUp) || IsExtended(key, scan::kDown) ||
                 IsExtended(key, scan::kLeft) || IsExtended(key, scan::kRight);
    if (!arrow) continue;
    if (MoveImportBlock(at, label_row, label_column, key)) {
      DrawMap(console, keyboard_table, at);
    } else {
      console::ERRBUZZ(console);
    }
  }
}

}  // namespace veldrix::keyboard_table
