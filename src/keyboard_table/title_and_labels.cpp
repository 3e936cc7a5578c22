#include "keyboard_table/title_and_labels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "console/boxes.h"
#include "console/dialog_layout.h"
#include "console/edit_field.h"
#include "console/palette.h"
#include "console/video.h"
#include "keyboard_table/grid_editor.h"
#include "keyboard_table/grid_layout.h"

namespace veldrix::keyboard_table {

namespace {

using console::PrintAt;
namespace glyph = console::glyph;

constexpr int kTitleField = 45;
constexpr console::Attribute kFrame{console::Colour::kLightMagenta, console::Colour::kBlack};
constexpr console::Attribute kPanelHeading{console::Colour::kYellow, console::Colour::kRed};

// The edit commands' box in the screen's bottom right corner, joined to the outer frame.
constexpr console::GlyphRun<1> kRightJunction{glyph::kDoubleVerticalLeft};
constexpr console::GlyphRun<1> kBottomJunction{glyph::kDoubleUpHorizontal};
constexpr console::Label kEditPanelJunctions[] = {
    {{17, 80}, kFrame, kRightJunction.view()},
    {{25, 40}, kFrame, kBottomJunction.view()},
};
constexpr console::DialogLayout kEditPanelBox{console::Rect{17, 40, 25, 80},
                                              console::FrameStyle::kDouble,
                                              {console::palette::kPlain, kFrame},
                                              kEditPanelJunctions};

// The grid's box, and the frame around it and the hint over it (its sides blanked).
constexpr console::GlyphRun<1> kBottomLeft{glyph::kDoubleBottomLeft};
constexpr console::GlyphRun<1> kBottomRight{glyph::kDoubleBottomRight};
constexpr console::GlyphRun<1> kTopLeft{glyph::kDoubleTopLeft};
constexpr console::GlyphRun<1> kTopRight{glyph::kDoubleTopRight};
constexpr console::GlyphRun<78> kLongRule{glyph::kDoubleHorizontal};
constexpr console::GlyphRun<40> kPanelRule{glyph::kDoubleHorizontal};
constexpr console::Label kGridLabels[] = {
    {{6, 1}, kFrame, kBottomLeft.view()},
    {{6, 2}, kFrame, kLongRule.view()},
    {{6, 80}, kFrame, kBottomRight.view()},
    {{7, 1}, kFrame, " ", 10},
    {{7, 80}, kFrame, " ", 10},
    {{7, 11},
     console::palette::kMessage,
     "Use Row #1 for Column Labels - Use Column \"A\" for Row Labels"},
    {{17, 1}, kFrame, kTopLeft.view()},
    {{17, 2}, kFrame, kPanelRule.view()},
    {{17, 80}, kFrame, kTopRight.view()},
};
constexpr console::DialogLayout kGridBox{console::Rect{8, 5, 16, 78},
                                         console::FrameStyle::kDouble,
                                         {console::palette::kBright, kFrame},
                                         kGridLabels};

// Makes a glyph code a one-character string, so that it can be joined to text with +.
std::string Ch(uint8_t code) {
  return std::string(1, static_cast<char>(code));
}

void DrawTitleScreen(console::Console& console) {
  console::DrawBox(console, {1, 1, 25, 80}, console::FrameStyle::kDouble,
                   {console::palette::kPlain, kFrame});
  console::DrawDialog(console, kEditPanelBox);
  DrawEditCommandsPanel(console);
  console::Locate(console, console::Pos{2, 32});
  console::Print(console, "Title of Table:");
}

// Asks until a non-empty title is accepted (true) or the user leaves with Esc (false).
bool AskTitle(console::Console& console, std::string& title) {
  for (;;) {
    int pad = std::max(0, kTitleField - static_cast<int>(title.size()));
    std::string field = title + std::string(static_cast<size_t>(pad), '_');
    console::Locate(console, console::Pos{4, 18});
    console::Print(console, field);
    if (!title.empty()) {
      console::SetColours(console, console::palette::kMessage);
      console::Locate(console, console::Pos{6, 25});
      console::Print(console, "Press [Enter] to Accept Title.");
    }
    console::FieldEdit edit =
        console::EditFieldText(console, field, {4, 18}, console::palette::kBright);
    if (edit.key == 27) return false;
    if (!edit.text.empty()) {
      title = edit.text;
      return true;
    }
    // Clearing the field and confirming empties the title; the question comes again.
    title.clear();
  }
}

void DrawGridScreen(console::Console& console) {
  console::SetCursorShown(console, false);
  console::DrawDialog(console, kGridBox);
}

}  // namespace

GridSettings KeyboardGridSettings() {
  GridLayout layout = ReadGridLayout();
  return GridSettings{kKeyboardTableSize,
                      kKeyboardTableSize,
                      std::move(layout.positions),
                      std::move(layout.masks),
                      GridWindow{10, 7, 15, 76},
                      true,
                      {console::Colour::kYellow, console::Colour::kBlack},
                      console::palette::kBright,
                      true};
}

void DrawGeneralCommandsPanel(console::Console& console) {
  PrintAt(console, {17, 10},
          Ch(glyph::kSingleVerticalDoubleLeft) + std::string(18, ' ') +
              Ch(glyph::kSingleVerticalDoubleRight),
          kFrame);
  PrintAt(console, {17, 11}, " GENERAL COMMANDS ", kPanelHeading);
  const std::string lines[] = {
      " [Enter] moves to column at right.    ",
      " [Tab] moves to column at left.       ",
      " < or > keys moves start/end of row.  ",
      " " + Ch(glyph::kUpArrow) + " or " + Ch(glyph::kDownArrow) +
          " moves up or down one row.     ",
      " [PgUp] or [PgDn] top/bottom column.  ",
      " [Ctrl]+[PgUp] moves to beginning.    ",
      " [Ctrl]+[PgDn] moves to end of table. ",
  };
  int row = 18;
  for (const std::string& line : lines)
    PrintAt(console, {row++, 2}, line, console::palette::kBanner);
  PrintAt(console, {17, 40}, Ch(glyph::kDoubleDownHorizontal), kFrame);
  for (int r = 18; r <= 24; ++r) PrintAt(console, {r, 40}, Ch(glyph::kDoubleVertical), kFrame);
  PrintAt(console, {25, 40}, Ch(glyph::kDoubleUpHorizontal), kFrame);
}

void DrawEditCommandsPanel(console::Console& console) {
  PrintAt(console, {17, 52},
          Ch(glyph::kSingleVerticalDoubleLeft) + std::string(15, ' ') +
              Ch(glyph::kSingleVerticalDoubleRight),
          kFrame);
  PrintAt(console, {17, 53}, " EDIT COMMANDS ", kPanelHeading);
  const std::string lines[] = {
      " [Esc] to quit/return to prior Menu.   ",
      " " + Ch(glyph::kLeftPointer) + "- or -" + Ch(glyph::kRightPointer) +
          " move left/right one space.   ",
      " [Ctrl]" + Ch(glyph::kLeftPointer) + "- or [Ctrl]-" + Ch(glyph::kRightPointer) +
          " word left/right. ",
      " [Home] or [End] start or end of input.",
      " [Ins] toggles insert" + Ch(glyph::kLowerHalfBlock) + " or overtype" +
          Ch(glyph::kFullBlock) + ".   ",
      " [Del] or Backspace key to delete.     ",
      " [Ctrl]+[End] deletes to end of line.  ",
  };
  int row = 18;
  for (const std::string& line : lines)
    PrintAt(console, {row++, 41}, line, console::palette::kBanner);
}

void TitleAndLabelsEntry(console::Console& console, KeyboardTableState& state) {
  DrawTitleScreen(console);
  // The title is edited in the state itself, so an accepted one is kept even if the grid is left
  // at once.
  if (!AskTitle(console, state.KeyboardTitle)) return;
  DrawGridScreen(console);
  GridSettings settings = KeyboardGridSettings();
  DrawGeneralCommandsPanel(console);
  SSINPUT(console, settings, state.KeyboardTable, state.GridPosition);
}

}  // namespace veldrix::keyboard_table
