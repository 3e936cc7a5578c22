#include "shell/menu_driver.h"

#include <optional>
#include <string>

#include "console/boxes.h"
#include "console/colours.h"
#include "console/furniture.h"
#include "console/keys.h"
#include "console/notice_box.h"
#include "console/sound.h"
#include "console/video.h"
#include "shell/menu_keys.h"
#include "shell/menu_layout.h"

namespace veldrix::shell {

using namespace veldrix::console;

namespace {

using console::colour::kBlue;
using console::colour::kDarkGrey;
using console::colour::kRed;

constexpr int kMainSlot = 1;
constexpr int kGraphSlot = 2;
constexpr int kHotKeyAttribute = 11;

bool Active(const table::TableState& tables) {
  return tables.TableActive;
}

class MenuRun {
 public:
  MenuRun(MenuContext& context, const MenuItems& items, int x, int y, int c)
      : console_(context.console),
        shell_(context.shell),
        tables_(context.tables),
        ops_(context.operations),
        items_(items),
        layout_(ComputeMenuLayout(items, x, y)),
        kind_(y == 0 ? MenuKind::kMain : MenuKind::kGraphOptions),
        label_attribute_(c) {}

  MenuExit Run() {
    DrawOnEntry();
    for (;;) {
      const std::optional<platform::KeyPress> press = PollKeyPress(console_);
      if (kind_ == MenuKind::kMain && shell_.CreateGraphsRequested) {
        // Back into the Make Data Table menu after the Graph Options visit it started; the
        // key just polled is dropped.
        if (MakeDataTable()) return MenuExit::kSwitchMenu;
        continue;
      }
      MenuStep step = NextMenuStep(kind_, shell_.MenuSelection, items_,
                                   press ? std::optional(press->key) : std::nullopt);
      switch (step.action) {
        case MenuAction::kIdle:
          IdleStep();
          break;
        case MenuAction::kMoveUp:
        case MenuAction::kMoveDown:
          shell_.MenuSelection = step.selection;
          Redraw();
          break;
        case MenuAction::kQuitConfirmation:
          if (QuitConfirmation()) return MenuExit::kEndProgram;
          break;
        case MenuAction::kReturn:
          shell_.MenuSelection = kGraphReturnItem;
          return MenuExit::kSwitchMenu;
        case MenuAction::kHotKey:
          if (step.sets_choice) shell_.MenuChoice = shell_.MenuSelection;
          if (auto exit = Command(step.hot_key)) return *exit;
          break;
      }
    }
  }

 private:
  bool main() const { return kind_ == MenuKind::kMain; }
  const std::string& Item(int i) const { return items_[static_cast<size_t>(i - 1)]; }
  std::string RestOf(int i) const { return Item(i).size() > 1 ? Item(i).substr(1) : ""; }
  std::string HotKeyText(int i) const { return std::string{HotKey(Item(i)), ')'}; }

  void DrawOnEntry() {
    for (int i = 1; i <= layout_.item_count; ++i) {
      // Colour numbers, as Color takes them: written straight, they are attributes on black.
      PRINTAT(console_, HotKeyText(i), 0, layout_.ItemRow(i), layout_.hot_key_column,
              kHotKeyAttribute);
      PRINTAT(console_, RestOf(i), 0, layout_.ItemRow(i), layout_.text_column, label_attribute_);
    }
    if (shell_.MenuSelection != kMainCreateGraphsItem) shell_.MenuSelection = 1;
    DrawHighlight();
    Color(console_, kHotKeyAttribute, 0);
    Locate(console_, layout_.prompt_row, layout_.prompt_column, 0);
    Print(console_, layout_.prompt + HotKey(Item(shell_.MenuSelection)));
  }

  void Redraw() {
    for (int i = 1; i <= layout_.item_count; ++i) {
      Locate(console_, layout_.ItemRow(i), layout_.hot_key_column);
      Color(console_, kHotKeyAttribute, 0);
      Print(console_, HotKeyText(i));
      Color(console_, label_attribute_, 0);
      Print(console_, RestOf(i));
    }
    Color(console_, kHotKeyAttribute, 0);
    Locate(console_, layout_.prompt_row, layout_.prompt_column, 0);
    Print(console_, layout_.prompt);
    DrawHighlight();
    Color(console_, kHotKeyAttribute, 0);
    Locate(console_, layout_.prompt_row, layout_.choice_column, 0);
    Print(console_, std::string(1, HotKey(Item(shell_.MenuSelection))));
  }

  // Black on light grey over the highlighted item.
  void DrawHighlight() {
    Locate(console_, layout_.ItemRow(shell_.MenuSelection), layout_.hot_key_column, 0);
    Color(console_, 0, 7);
    Print(console_, ShownItem(Item(shell_.MenuSelection)));
  }

  void Highlight(int item) {
    shell_.MenuSelection = item;
    Redraw();
  }

  void Border(int colour) { Color(console_, std::nullopt, std::nullopt, colour); }

  // A "No Active File" message for two seconds, then the Main Menu screen again.
  void Message(std::string_view text, int column) {
    NoticeBox(console_, text, column, NoticeSound::kBeep);
    RestoreScreen(console_, kMainSlot);
  }

  // True when the user confirmed with Esc: the screen then says goodbye.
  bool QuitConfirmation() {
    Highlight(layout_.item_count);
    Color(console_, 15, 0);
    Locate(console_, layout_.quit_prompt_row, layout_.left, 0);
    Print(console_, kQuitPrompt);
    for (;;) {
      const std::optional<platform::KeyPress> press = PollKeyPress(console_);
      const uint8_t key = press ? press->key.ascii : 0;
      if (key == '\x1b') {
        Color(console_, 12, 0, 0);
        ClearScreen(console_);
        Print(console_, kFarewell);
        if (console_.startup().CgaSimulator) console_.platform().commands.Run("RMVCGA > NUL");
        Color(console_, 7, 0);
        console_.Present();
        return true;
      }
      if (key == '\r') {
        // Puts the background pattern back under the prompt.
        Color(console_, 1, 3);
        Locate(console_, layout_.quit_prompt_row, layout_.left);
        Print(console_, std::string(kQuitPrompt.size(), '\xCE'));
        Color(console_, kHotKeyAttribute, 0);
        return false;
      }
    }
  }

  // Wipes the maker's notice off the Main Menu screen once, on the first keyless pass after a
  // table has become active. Only the Main Menu does it: its screen is the one kept in slot 1.
  void IdleStep() {
    if (!main() || shell_.FreshStart || shell_.NoticeErased || !Active(tables_)) return;
    PrintAt(console_, {23, 2}, std::string(78, '\xCE'), Attribute{Colour::kBlue, Colour::kCyan});
    PrintAt(console_, {24, 2}, std::string(78, '\xCE'), Attribute{Colour::kBlue, Colour::kCyan});
    PrintAt(console_, {23, 1}, "\xBA", Attribute{Colour::kYellow, Colour::kBlack});
    PrintAt(console_, {23, 80}, "\xBA", Attribute{Colour::kYellow, Colour::kBlack});
    SaveScreen(console_, kMainSlot);
    shell_.NoticeErased = true;
  }

  // Main Menu C (also the end of M when graphs were asked for). True when the menu returns.
  bool CreateGraphs() {
    shell_.MenuSelection = kMainCreateGraphsItem;
    if (Active(tables_)) {
      shell_.MenuChoice = kMainCreateGraphsItem;
      shell_.MenuSelection = 1;
      return true;
    }
    Redraw();
    Message(kNoDataToGraph, 24);
    Redraw();
    return false;
  }

  // Main Menu M. True when the menu returns for the Graph Options Menu.
  bool MakeDataTable() {
    shell_.FreshStart = false;
    Highlight(4);
    Border(kDarkGrey);
    if (ops_.make_data_table) shell_.CreateGraphsRequested = ops_.make_data_table();
    if (shell_.CreateGraphsRequested) {
      table::ComputeTableStatistics(tables_);
      shell_.MainScreenStale = true;
      return CreateGraphs();
    }
    Color(console_, 0, std::nullopt, kBlue);
    RestoreScreen(console_, kMainSlot);
    Redraw();
    return false;
  }

  // The kinds are numbered as their Main Menu items.
  void Import(table::FileKind kind) {
    CallIfSet(ops_.import_table_file, kind);
    Border(kBlue);
    RestoreScreen(console_, kMainSlot);
    Highlight(static_cast<int>(kind));
  }

  std::optional<MenuExit> Command(char letter) {
    if (letter == 'V' || letter == 'S' || letter == 'D' || letter == 'M') shell_.FreshStart = false;
    return main() ? MainCommand(letter) : GraphCommand(letter);
  }

  std::optional<MenuExit> MainCommand(char letter) {
    switch (letter) {
      case 'V':
        Import(table::FileKind::kTable);
        break;
      case 'S':
        Import(table::FileKind::kSylk);
        break;
      case 'D':
        Import(table::FileKind::kDif);
        break;
      case 'M':
        if (MakeDataTable()) return MenuExit::kSwitchMenu;
        break;
      case 'L':
        if (Active(tables_)) {
          CallIfSet(ops_.list_table);
          Border(kBlue);
          RestoreScreen(console_, kMainSlot);
          Highlight(kMainLookItem);
        } else {
          Highlight(kMainLookItem);
          Message(kNoDataToLookAt, 23);
          Redraw();
        }
        break;
      case 'E':
        Highlight(6);
        if (Active(tables_)) {
          CallIfSet(ops_.exchange_rows_columns);
          RestoreScreen(console_, kMainSlot);
        } else {
          Redraw();
          Message(kNoDataToExchange, 23);
        }
        Redraw();
        break;
      case 'C':
        if (CreateGraphs()) return MenuExit::kSwitchMenu;
        break;
      case 'N':
      case 'B':
      case 'P':
        Redraw();
        break;
      case 'Q':
        if (QuitConfirmation()) return MenuExit::kEndProgram;
        break;
      default:  // R: nothing
        break;
    }
    return std::nullopt;
  }

  // After a chart or dialog: the Graph Options screen back, its item highlighted.
  void BackToGraphMenu(int item) {
    RestoreScreen(console_, kGraphSlot);
    Highlight(item);
  }

  std::optional<MenuExit> GraphCommand(char letter) {
    switch (letter) {
      case 'S':
        DialogBackdrop(console_, 0);
        CallIfSet(ops_.save_table);
        Border(kRed);
        BackToGraphMenu(6);
        break;
      case 'D':
        Redraw();
        break;
      case 'L':
        Highlight(3);
        CallIfSet(ops_.line_chart);
        Border(kRed);
        BackToGraphMenu(3);
        break;
      case 'C':
        Highlight(2);
        CallIfSet(ops_.column_chart);
        Border(kRed);
        RestoreScreen(console_, kGraphSlot);
        Redraw();
        break;
      case 'N':
        DialogBackdrop(console_, 0);
        CallIfSet(ops_.snapshot_name);
        BackToGraphMenu(5);
        break;
      case 'B':
        CallIfSet(ops_.bar_chart);
        BackToGraphMenu(1);
        break;
      case 'P':
        CallIfSet(ops_.pie_chart);
        Border(kRed);
        BackToGraphMenu(4);
        break;
      case 'R':
        shell_.MenuSelection = kGraphReturnItem;
        return MenuExit::kSwitchMenu;
      default:  // V, M, E, Q: nothing more
        break;
    }
    return std::nullopt;
  }

  Console& console_;
  ShellState& shell_;
  table::TableState& tables_;
  const MenuOperations& ops_;
  const MenuItems& items_;
  MenuLayout layout_;
  MenuKind kind_;
  int label_attribute_;
};

}  // namespace

MenuExit RunMenu(MenuContext& context, const MenuItems& items, int x, int y, int c) {
  return MenuRun(context, items, x, y, c).Run();
}

}  // namespace veldrix::shell
