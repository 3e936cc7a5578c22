#include "shell/menu_driver.h"

#include <optional>
#include <string>
#include <variant>

#include "console/boxes.h"
#include "console/furniture.h"
#include "console/glyph_text.h"
#include "console/keys.h"
#include "console/notice_box.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "shell/menu_commands.h"
#include "shell/menu_keys.h"
#include "shell/menu_layout.h"

namespace veldrix::shell {

using namespace veldrix::console;

namespace {

constexpr Attribute kFarewellColours{Colour::kLightRed, Colour::kBlack};

// Where each menu's items go in the box the shell has drawn (RunMenu's x and y; y = 0 is the
// Main Menu) and the colour of their labels (RunMenu's c).
struct MenuFrame {
  int x;
  int y;
  Colour labels;
};
constexpr MenuFrame FrameOf(MenuKind kind) {
  return kind == MenuKind::kMain ? MenuFrame{1, 0, Colour::kLightMagenta}
                                 : MenuFrame{3, 3, Colour::kLightRed};
}
const MenuItems& ItemsOf(MenuKind kind) {
  return kind == MenuKind::kMain ? MainMenuItems() : GraphOptionsItems();
}

bool Active(const table::TableState& tables) {
  return tables.TableActive;
}

class MenuRun {
 public:
  // Members are initialised in the order of their declaration, so items_ must stay declared before
  // layout_, which is computed from it. The layout uses the parameter `kind` because kind_ is not
  // set yet at that point.
  MenuRun(MenuContext& context, MenuKind kind)
      : console_(context.console),
        shell_(context.shell),
        tables_(context.tables),
        ops_(context.operations),
        items_(ItemsOf(kind)),
        layout_(ComputeMenuLayout(items_, FrameOf(kind).x, FrameOf(kind).y)),
        kind_(kind),
        label_colours_{FrameOf(kind).labels, Colour::kBlack} {}

  NextMenu Run() {
    DrawOnEntry();
    for (;;) {
      const std::optional<platform::KeyPress> press = PollKeyPress(console_);
      if (kind_ == MenuKind::kMain && shell_.CreateGraphsRequested) {
        // Back into the Make Data Table menu after the Graph Options visit it started; the
        // key just polled is dropped.
        if (MakeDataTable(*FindMenuCommand(MenuKind::kMain, 'M'))) return NextMenu::kGraphOptions;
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
          if (QuitConfirmation()) return NextMenu::kEndProgram;
          break;
        case MenuAction::kReturn:
          shell_.MenuSelection = kGraphReturnItem;
          return NextMenu::kMain;
        case MenuAction::kHotKey:
          if (step.sets_choice) shell_.MenuChoice = shell_.MenuSelection;
          if (const MenuCommand* command = FindMenuCommand(kind_, step.hot_key)) {
            if (const std::optional<NextMenu> next = Perform(*command)) return *next;
          }
          break;
      }
    }
  }

 private:
  bool main() const { return kind_ == MenuKind::kMain; }
  // Item numbers start at 1, as in the command table. Item 0, the default of rows without an item,
  // must never get here: it would index far outside the list.
  const std::string& Item(int i) const { return items_[static_cast<size_t>(i - 1)]; }
  std::string RestOf(int i) const { return Item(i).size() > 1 ? Item(i).substr(1) : ""; }
  // The braces make a string of two characters, the key and the bracket. With parentheses the
  // key's code would be taken as a repeat count.
  std::string HotKeyText(int i) const { return std::string{HotKey(Item(i)), ')'}; }
  Pos Prompt() const { return {layout_.prompt_row, layout_.prompt_column}; }

  void DrawOnEntry() {
    for (int i = 1; i <= layout_.item_count; ++i) {
      PrintAt(console_, {layout_.ItemRow(i), layout_.hot_key_column}, HotKeyText(i),
              console::palette::kEntry);
      PrintAt(console_, {layout_.ItemRow(i), layout_.text_column}, RestOf(i), label_colours_);
    }
    if (shell_.MenuSelection != kMainCreateGraphsItem) shell_.MenuSelection = 1;
    DrawHighlight();
    SetColours(console_, console::palette::kEntry);
    Locate(console_, Prompt(), CursorShown::kHidden);
    Print(console_, layout_.prompt + HotKey(Item(shell_.MenuSelection)));
  }

  void Redraw() {
    for (int i = 1; i <= layout_.item_count; ++i) {
      Locate(console_, Pos{layout_.ItemRow(i), layout_.hot_key_column});
      SetColours(console_, console::palette::kEntry);
      Print(console_, HotKeyText(i));
      SetColours(console_, label_colours_);
      Print(console_, RestOf(i));
    }
    SetColours(console_, console::palette::kEntry);
    Locate(console_, Prompt(), CursorShown::kHidden);
    Print(console_, layout_.prompt);
    DrawHighlight();
    SetColours(console_, console::palette::kEntry);
    Locate(console_, {layout_.prompt_row, layout_.choice_column}, CursorShown::kHidden);
    Print(console_, std::string(1, HotKey(Item(shell_.MenuSelection))));
  }

  void DrawHighlight() {
    Locate(console_, {layout_.ItemRow(shell_.MenuSelection), layout_.hot_key_column},
           CursorShown::kHidden);
    SetColours(console_, console::palette::kHighlight);
    Print(console_, ShownItem(Item(shell_.MenuSelection)));
  }

  // `item` must be between 1 and item_count, because Redraw uses the selection as an index into
  // the items.
  void Highlight(int item) {
    shell_.MenuSelection = item;
    Redraw();
  }

  // A command that needs a table, without one: its item highlighted, its "No Active File"
  // notice for two seconds, then the Main Menu screen again.
  void Refuse(const MenuCommand& command) {
    Highlight(command.item);
    NoticeBox(console_, command.notice, command.notice_column, NoticeSound::kBeep);
    // Fixed to the Main Menu's slot, as the rows with needs_table are all Main Menu rows. The slot
    // holds the screen as it was when saved, so the items are drawn again for the current
    // selection.
    RestoreScreen(console_, kMainMenuSlot);
    Redraw();
  }

  // True when the user confirmed with Esc: the screen then says goodbye.
  bool QuitConfirmation() {
    Highlight(layout_.item_count);
    SetColours(console_, console::palette::kBright);
    Locate(console_, {layout_.quit_prompt_row, layout_.left}, CursorShown::kHidden);
    Print(console_, kQuitPrompt);
    QuitAnswer answer = QuitAnswer::kAskOn;
    while (answer == QuitAnswer::kAskOn) answer = NextQuitAnswer(WaitKey(console_).key);
    if (answer == QuitAnswer::kQuit) {
      SetColours(console_, kFarewellColours);
      SetBorder(console_, Colour::kBlack);
      ClearScreen(console_);
      Print(console_, kFarewell);
      if (console_.startup().CgaSimulator) console_.platform().commands.Run("RMVCGA > NUL");
      SetColours(console_, console::palette::kPlain);
      console_.Present();
      return true;
    }
    // Redo: the background pattern back under the prompt.
    SetColours(console_, console::palette::kBackdrop);
    Locate(console_, Pos{layout_.quit_prompt_row, layout_.left});
    Print(console_, Repeat(static_cast<int>(kQuitPrompt.size()), glyph::kDoubleCross));
    SetColours(console_, console::palette::kEntry);
    return false;
  }

  // Wipes the maker's notice off the Main Menu screen once, on the first keyless pass after a
  // table has become active. Only the Main Menu does it: its screen is the one kept in slot 1.
  void IdleStep() {
    if (!main() || shell_.FreshStart || shell_.NoticeErased || !Active(tables_)) return;
    PrintAt(console_, {23, 2}, Repeat(78, glyph::kDoubleCross), console::palette::kBackdrop);
    PrintAt(console_, {24, 2}, Repeat(78, glyph::kDoubleCross), console::palette::kBackdrop);
    PrintAt(console_, {23, 1}, GlyphString(glyph::kDoubleVertical), console::palette::kFrame);
    PrintAt(console_, {23, 80}, GlyphString(glyph::kDoubleVertical), console::palette::kFrame);
    SaveScreen(console_, kMainMenuSlot);
    shell_.NoticeErased = true;
  }

  // Main Menu C (also the end of M when graphs were asked for). True when the menu returns.
  bool CreateGraphs(const MenuCommand& command) {
    if (!Active(tables_)) {
      Refuse(command);
      return false;
    }
    // When reached from M, `command` is the C row, so the choice becomes 7 and not M's 4. The
    // selection goes to 1 so that the next menu opens on its first item.
    shell_.MenuChoice = command.item;
    shell_.MenuSelection = 1;
    return true;
  }

  // Main Menu M: the Make Data Table menu under a dark grey border. True when the menu returns
  // for the Graph Options Menu.
  bool MakeDataTable(const MenuCommand& command) {
    shell_.FreshStart = false;
    Highlight(command.item);
    SetBorder(console_, Colour::kDarkGrey);
    shell_.CreateGraphsRequested = ops_.MakeDataTable();
    if (shell_.CreateGraphsRequested) {
      table::ComputeTableStatistics(tables_);
      shell_.MainScreenStale = true;
      return CreateGraphs(*FindMenuCommand(MenuKind::kMain, 'C'));
    }
    SetForeground(console_, Colour::kBlack);
    if (command.border) SetBorder(console_, *command.border);
    RestoreScreen(console_, command.slot);
    Redraw();
    return false;
  }

  // The menu's own step of a command; a value when the menu returns.
  std::optional<NextMenu> Do(const MenuCommand& command, MenuDuty duty) {
    switch (duty) {
      case MenuDuty::kNothing:
        return std::nullopt;
      case MenuDuty::kRedraw:
        Redraw();
        return std::nullopt;
      case MenuDuty::kQuitConfirmation:
        if (QuitConfirmation()) return NextMenu::kEndProgram;
        return std::nullopt;
      case MenuDuty::kReturn:
        shell_.MenuSelection = command.item;
        return NextMenu::kMain;
      case MenuDuty::kMakeDataTable:
        if (MakeDataTable(command)) return NextMenu::kGraphOptions;
        return std::nullopt;
      case MenuDuty::kCreateGraphs:
        if (CreateGraphs(command)) return NextMenu::kGraphOptions;
        return std::nullopt;
    }
    return std::nullopt;
  }

  // An operation of another subsystem, between the menu's checks and its screen put back.
  void Start(const MenuCommand& command, MenuOperation operation) {
    if (command.needs_table && !Active(tables_)) {
      Refuse(command);
      return;
    }
    if (command.highlight_first) Highlight(command.item);
    if (command.backdrop_first) DialogBackdrop(console_, 0);
    ops_.Start(operation);
    if (command.border) SetBorder(console_, *command.border);
    RestoreScreen(console_, command.slot);
    Highlight(command.item);
  }

  // Runs one command of the table; a value when the menu returns.
  std::optional<NextMenu> Perform(const MenuCommand& command) {
    if (command.ends_fresh_start) shell_.FreshStart = false;
    if (const MenuOperation* operation = std::get_if<MenuOperation>(&command.does)) {
      Start(command, *operation);
      return std::nullopt;
    }
    return Do(command, std::get<MenuDuty>(command.does));
  }

  Console& console_;
  ShellState& shell_;
  table::TableState& tables_;
  MenuOperations& ops_;
  const MenuItems& items_;
  MenuLayout layout_;
  MenuKind kind_;
  Attribute label_colours_;
};

}  // namespace

NextMenu RunMenu(MenuContext& context, MenuKind kind) {
  return MenuRun(context, kind).Run();
}

}  // namespace veldrix::shell
