#include "keyboard_table/make_data_table_menu.h"

#include <cctype>
#include <string>

#include "console/boxes.h"
#include "console/dialog_layout.h"
#include "console/glyph_text.h"
#include "console/keys.h"
#include "console/notice_box.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "keyboard_table/activate_keyboard_table.h"
#include "keyboard_table/import_active_file.h"
#include "keyboard_table/make_data_table_moves.h"
#include "keyboard_table/title_and_labels.h"
#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

namespace scan = platform::scan;
namespace glyph = console::glyph;
using console::Attribute;
using console::Colour;
using console::Label;

constexpr int kItemCount = kMakeDataTableItemCount;

constexpr Attribute kItemLabels{Colour::kLightMagenta, Colour::kBlack};
constexpr console::GlyphRun<26> kRule{glyph::kSingleHorizontal};
constexpr console::GlyphRun<34> kShadowBottom{' '};
// The items' hot keys, then a double rule and a pointer at the current one's letter.
constexpr console::GlyphText kHotKeys{"K  E  I  M  C  R  ", glyph::kDoubleHorizontal,
                                      glyph::kRightPointer};
constexpr Label kMenuLabels[] = {
    {{8, 33}, console::palette::kEntry, "Make Data Table Menu"},
    {{9, 30}, console::palette::kRule, kRule.view()},
    {{17, 30}, console::palette::kRule, kRule.view()},
    {{8, 60}, console::palette::kPlain, "  ", 14},
    {{21, 28}, console::palette::kPlain, kShadowBottom.view()},
    {{19, 31}, console::palette::kEntry, kHotKeys.view()},
};
constexpr console::DialogLayout kMenu{
    console::Rect{7, 26, 20, 59},
    console::FrameStyle::kDouble,
    {console::palette::kBlank, {Colour::kLightGreen, Colour::kBlack}},
    kMenuLabels};

constexpr Label kEraseLabels[] = {
    {{11, 14}, console::palette::kBright, "Erasure means your data will be lost - Continue [Y/N]?"},
};
constexpr console::DialogLayout kEraseQuestion{
    console::Rect{10, 12, 12, 69},
    console::FrameStyle::kDouble,
    {console::palette::kPlain, console::palette::kBright},
    kEraseLabels};

void DrawMenuScreen(console::Console& console) {
  console::DrawDialog(console, kMenu);
}

// The items through console printing: labels, then their hot keys, then the highlight and the
// current item's letter after the pointer.
void DrawItems(console::Console& console, int current) {
  constexpr auto kHidden = console::CursorShown::kHidden;
  const auto item_at = [](int i) { return console::Pos{10 + i, 30}; };
  for (int i = 1; i <= kItemCount; ++i) {
    console::SetColours(console, kItemLabels);
    console::Locate(console, item_at(i), kHidden);
    console::Print(console, kMakeDataTableItems[static_cast<size_t>(i - 1)]);
  }
  for (int i = 1; i <= kItemCount; ++i) {
    console::SetColours(console, console::palette::kEntry);
    console::Locate(console, item_at(i), kHidden);
    console::Print(console, kMakeDataTableItems[static_cast<size_t>(i - 1)].substr(0, 2));
  }
  std::string_view item = kMakeDataTableItems[static_cast<size_t>(current - 1)];
  console::SetColours(console, console::palette::kHighlight);
  console::Locate(console, item_at(current), kHidden);
  console::Print(console, item);
  console::SetColours(console, console::palette::kEntry);
  console::Locate(console, console::Pos{19, 53}, kHidden);
  console::Print(console, item.substr(0, 1));
}

// The restored screen replaces the menu too, so the menu and its items have to be drawn after it.
void Rebuild(console::Console& console, int current) {
  console::RestoreScreen(console, 1);
  DrawMenuScreen(console);
  DrawItems(console, current);
}

void EraseKeyboardTable(console::Console& console, KeyboardTableState& state) {
  // An empty title ends the command before the question, with the cells untouched.
  if (state.KeyboardTitle.empty()) return;
  console::DrawDialog(console, kEraseQuestion);
  for (;;) {
    // Keys other than Y, N and Esc give kAsk and just wait for the next key.
    const EraseAnswer answer = NextEraseAnswer(console::WaitKey(console).key);
    if (answer == EraseAnswer::kNo) return;
    if (answer == EraseAnswer::kYes) break;
  }
  state.KeyboardTable.Clear();
  state.KeyboardTitle.clear();
}

// Holds the console, the tables and the picker by reference, so they must outlive it; it lives for
// one MakeDataTableMenu call.
class Menu {
 public:
  Menu(console::Console& console, KeyboardTableState& state, table::TableState& table,
       const BlockPicker& pick_block)
      : console_(console), state_(state), table_(table), pick_block_(pick_block) {}

  MakeDataTableResult Run() {
    DrawMenuScreen(console_);
    DrawItems(console_, current_);
    for (;;) {
      const MakeDataTableStep step =
          NextMakeDataTableStep(current_, console::WaitKey(console_).key);
      // Stored before the switch so that kMove draws the new highlight.
      current_ = step.current;
      switch (step.action) {
        case MenuAction::kNone:
          break;
        case MenuAction::kMove:
          DrawItems(console_, current_);
          break;
        case MenuAction::kRun:
          if (RunCommand(step.command)) return result_;
          break;
        case MenuAction::kLeave:
          // Both flags are still false here, since they are set only just before RunCommand
          // returns true.
          return result_;
      }
    }
  }

 private:
  // Runs one command; true when it leaves the menu.
  bool RunCommand(MakeDataTableCommand command) {
    using enum MakeDataTableCommand;
    // A hot key can run an item that is not highlighted: M with item 1 highlighted moves the
    // highlight to item 4.
    current_ = ItemOf(command);
    if (command != kTitleAndLabels) DrawItems(console_, current_);
    switch (command) {
      case kNone:
        break;
      case kTitleAndLabels:
        console::SetBorder(console_, Colour::kDarkGrey);
        TitleAndLabelsEntry(console_, state_);
        console::SetBorder(console_, Colour::kRed);
        break;
      case kErase:
        EraseKeyboardTable(console_, state_);
        break;
      case kImportActiveFile:
        // ImportActiveFile needs an active table, so the check comes first.
        if (table_.TableActive) {
          ImportActiveFile(console_, state_, table_, pick_block_);
        } else {
          NoActiveFileNotice(console_, kNoDataToImport);
        }
        break;
      case kMakeActive:
        ActivateKeyboardTable(console_, state_, table_);
        break;
      case kCreateGraphs:
        if (table_.TableActive) {
          // Returning from here skips Rebuild, so the menu is not drawn again on the way to the
          // charts.
          result_.CreateGraphsRequested = true;
          result_.MainScreenStale = true;
          return true;
        }
        NoActiveFileNotice(console_, kNoDataToGraph);
        break;
    }
    // Refused and cancelled commands come here as well, since a notice or a question has also
    // covered part of the menu.
    Rebuild(console_, current_);
    return false;
  }

  console::Console& console_;
  KeyboardTableState& state_;
  table::TableState& table_;
  const BlockPicker& pick_block_;
  int current_ = 1;
  MakeDataTableResult result_;
};

}  // namespace

void NoActiveFileNotice(console::Console& console, NoActiveFile notice) {
  console::NoticeBox(console, notice.text, notice.column, console::NoticeSound::kBeep);
}

MakeDataTableResult MakeDataTableMenu(console::Console& console, KeyboardTableState& state,
                                      table::TableState& table, const BlockPicker& pick_block) {
  // A new Menu starts at item 1 on each call, while the table and title persist in state.
  Menu menu(console, state, table, pick_block);
  return menu.Run();
}

}  // namespace veldrix::keyboard_table
