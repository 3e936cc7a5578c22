#include "keyboard_table/make_data_table_menu.h"

#include <cctype>
#include <string>

#include "console/boxes.h"
#include "console/keys.h"
#include "console/notice_box.h"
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
using console::PRINTAT;

constexpr int kItemCount = kMakeDataTableItemCount;

std::string Ch(uint8_t code) {
  return std::string(1, static_cast<char>(code));
}

platform::PcKey NextKey(console::Console& console) {
  std::optional<platform::KeyPress> press;
  while (!press) press = console::PollKeyPress(console);
  return press->key;
}

void DrawMenuScreen(console::Console& console) {
  console::DrawBox(console, {7, 26, 20, 59}, console::FrameStyle::kDouble,
                   {{console::Colour::kBlack, console::Colour::kBlack},
                    {console::Colour::kLightGreen, console::Colour::kBlack}});
  PRINTAT(console, "Make Data Table Menu", 0, 8, 33, 11);
  std::string line(26, static_cast<char>(glyph::kSingleHorizontal));
  PRINTAT(console, line, 0, 9, 30, 9);
  PRINTAT(console, line, 0, 17, 30, 9);
  for (int row = 8; row <= 21; ++row) PRINTAT(console, "  ", 0, row, 60, 7);
  PRINTAT(console, std::string(34, ' '), 0, 21, 28, 7);
  PRINTAT(console, "K  E  I  M  C  R  " + Ch(glyph::kDoubleHorizontal) + Ch(glyph::kRightPointer),
          0, 19, 31, 11);
}

void DrawItems(console::Console& console, int current) {
  for (int i = 1; i <= kItemCount; ++i) {
    console::Color(console, 13, 0);
    console::Locate(console, 10 + i, 30, 0);
    console::Print(console, kMakeDataTableItems[static_cast<size_t>(i - 1)]);
  }
  for (int i = 1; i <= kItemCount; ++i) {
    console::Color(console, 11, 0);
    console::Locate(console, 10 + i, 30, 0);
    console::Print(console, kMakeDataTableItems[static_cast<size_t>(i - 1)].substr(0, 2));
  }
  std::string_view item = kMakeDataTableItems[static_cast<size_t>(current - 1)];
  console::Color(console, 0, 7);
  console::Locate(console, 10 + current, 30, 0);
  console::Print(console, item);
  console::Color(console, 11, 0);
  console::Locate(console, 19, 53, 0);
  console::Print(console, item.substr(0, 1));
}

void Rebuild(console::Console& console, int current) {
  console::RestoreScreen(console, 1);
  DrawMenuScreen(console);
  DrawItems(console, current);
}

void EraseKeyboardTable(console::Console& console, KeyboardTableState& state) {
  if (state.KeyboardTitle.empty()) return;
  console::DrawBox(console, {10, 12, 12, 69}, console::FrameStyle::kDouble,
                   {{console::Colour::kLightGrey, console::Colour::kBlack},
                    {console::Colour::kWhite, console::Colour::kBlack}});
  PRINTAT(console, "Erasure means your data will be lost - Continue [Y/N]?", 0, 11, 14, 15);
  for (;;) {
    const EraseAnswer answer = NextEraseAnswer(NextKey(console));
    if (answer == EraseAnswer::kNo) return;
    if (answer == EraseAnswer::kYes) break;
  }
  state.KeyboardTable.Clear();
  state.KeyboardTitle.clear();
}

class Menu {
 public:
  Menu(console::Console& console, KeyboardTableState& state, table::TableState& table,
       const BlockPicker& pick_block)
      : console_(console), state_(state), table_(table), pick_block_(pick_block) {}

  MakeDataTableResult Run() {
    DrawMenuScreen(console_);
    DrawItems(console_, current_);
    for (;;) {
      const MakeDataTableStep step = NextMakeDataTableStep(current_, NextKey(console_));
      current_ = step.current;
      switch (step.action) {
        case MenuAction::kNone:
          break;
        case MenuAction::kMove:
          DrawItems(console_, current_);
          break;
        case MenuAction::kRun:
          if (RunCommand(step.item)) return result_;
          break;
        case MenuAction::kLeave:
          return result_;
      }
    }
  }

 private:
  // Runs command `item` (1-5); true when it leaves the menu.
  bool RunCommand(int item) {
    current_ = item;
    if (item != 1) DrawItems(console_, current_);
    switch (item) {
      case 1:
        console::Color(console_, std::nullopt, std::nullopt, 8);
        TitleAndLabelsEntry(console_, state_);
        console::Color(console_, std::nullopt, std::nullopt, 4);
        break;
      case 2:
        EraseKeyboardTable(console_, state_);
        break;
      case 3:
        if (table_.TableActive) {
          ImportActiveFile(console_, state_, table_, pick_block_);
        } else {
          NoActiveFileNotice(console_, "No Active File - No Data to Import");
        }
        break;
      case 4:
        ActivateKeyboardTable(console_, state_, table_);
        break;
      case 5:
        if (table_.TableActive) {
          result_.CreateGraphsRequested = true;
          result_.MainScreenStale = true;
          return true;
        }
        NoActiveFileNotice(console_, "No Active File - No Data to Graph");
        break;
    }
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

void NoActiveFileNotice(console::Console& console, std::string_view text) {
  const int column = text == "No Active File - No Data to Graph" ? 24 : 23;
  console::NoticeBox(console, text, column, console::NoticeSound::kBeep);
}

MakeDataTableResult MakeDataTableMenu(console::Console& console, KeyboardTableState& state,
                                      table::TableState& table, const BlockPicker& pick_block) {
  Menu menu(console, state, table, pick_block);
  return menu.Run();
}

}  // namespace veldrix::keyboard_table
