// The menu's key decisions, checked as one table. Rules: Enter acts as the highlighted item's
// hot key except on Q)uit of the Main Menu; Esc asks to quit in the Main Menu and returns from
// Graph Options; the twelve command letters work in either case in both menus (each menu then
// decides what a letter means); Up and Down wrap around; everything else is the idle step.
#include "shell/menu_keys.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "shell/menu_items.h"
#include "shell/menu_layout.h"
#include "support/test_keys.h"

namespace veldrix::shell {
namespace {

using testing::Char;
using testing::Extended;
using testing::Key;

// One row of the decision table: a menu state and a key go in, and the complete step must come
// out. The name serves only to tell which row failed.
struct Case {
  const char* name;
  MenuKind kind;
  // Counted from 1, not 0: the Main Menu runs from 1 to 8 and Graph Options from 1 to 7.
  int selection;
  // An empty value stands for a poll that found no key, which must leave the selection as it was.
  std::optional<platform::PcKey> key;
  // Written as action, selection, hot key, flag. The flag is true only in rows where Enter stands
  // in for a hot key; the same action from a typed letter has false. A typed letter also leaves
  // the highlight alone: 'l' on item 1 gives 'L' with selection still 1.
  MenuStep expected;
};

// The extended-key rows guard the border between letters and scan codes. Scan 'h' (104) in upper
// case is 'H' (72), the scan code of Up, so Alt+F1 moves up; 'p' (112) likewise becomes 80, Down.
// Ctrl+Right's 't' becomes 84, which moves nothing, and an extended key with scan 'V' must not
// pass for the letter V.
TEST(MenuKeys, DecisionTable) {
  using A = MenuAction;
  const MenuKind M = MenuKind::kMain, G = MenuKind::kGraphOptions;
  // clang-format off
  const Case cases[] = {
      {"no key is the idle step",           M, 3, std::nullopt, {A::kIdle, 3, 0, false}},
      {"Enter on item 1 acts as V",         M, 1, Key("Enter"), {A::kHotKey, 1, 'V', true}},
      {"Enter on C)reate acts as C",        M, 7, Key("Enter"), {A::kHotKey, 7, 'C', true}},
      {"Enter on Q)uit asks to quit",       M, 8, Key("Enter"), {A::kQuitConfirmation, 8, 0, false}},
      {"Enter on R)eturn acts as R",        G, 7, Key("Enter"), {A::kHotKey, 7, 'R', true}},
      {"Enter on B)ar acts as B",           G, 1, Key("Enter"), {A::kHotKey, 1, 'B', true}},
      {"Esc asks to quit in the Main Menu", M, 2, Key("Esc"), {A::kQuitConfirmation, 2, 0, false}},
      {"Esc returns from Graph Options",    G, 2, Key("Esc"), {A::kReturn, 2, 0, false}},
      {"lower-case letter acts as upper",   M, 1, Char('l'),       {A::kHotKey, 1, 'L', false}},
      {"other menu's letter is passed on",  M, 1, Char('b'),       {A::kHotKey, 1, 'B', false}},
      {"R in the Main Menu is passed on",   M, 1, Char('R'),       {A::kHotKey, 1, 'R', false}},
      {"Q in Graph Options is passed on",   G, 4, Char('q'),       {A::kHotKey, 4, 'Q', false}},
      {"letter no menu uses is idle",       M, 1, Char('x'),       {A::kIdle, 1, 0, false}},
      {"digit is idle",                     G, 1, Char('1'),       {A::kIdle, 1, 0, false}},
      {"Up on item 1 wraps to item 8",      M, 1, Key("Up"),   {A::kMoveUp, 8, 0, false}},
      {"Up on item 1 wraps to item 7",      G, 1, Key("Up"),   {A::kMoveUp, 7, 0, false}},
      {"Up moves one up",                   M, 5, Key("Up"),   {A::kMoveUp, 4, 0, false}},
      {"Down on the last item wraps",       M, 8, Key("Down"),   {A::kMoveDown, 1, 0, false}},
      {"Down on item 7 of 7 wraps",         G, 7, Key("Down"),   {A::kMoveDown, 1, 0, false}},
      {"Down moves one down",               G, 3, Key("Down"),   {A::kMoveDown, 4, 0, false}},
      {"Alt+F1 (scan 'h') acts as Up",      M, 3, Key("Alt+F1"), {A::kMoveUp, 2, 0, false}},
      {"Alt+F9 (scan 'p') acts as Down",    M, 3, Key("Alt+F9"), {A::kMoveDown, 4, 0, false}},
      {"Left does nothing",                 M, 3, Key("Left"),   {A::kIdle, 3, 0, false}},
      {"F1 does nothing",                   M, 3, Key("F1"),   {A::kIdle, 3, 0, false}},
      {"extended key with a letter's scan", M, 3, Extended('V'),{A::kIdle, 3, 0, false}},
      {"Ctrl+Right (scan 't') does nothing",M, 3, Key("Ctrl+Right"),  {A::kIdle, 3, 0, false}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The item list has to match the kind, because its length sets the wrap: Up on item 1 gives 8
    // in one menu and 7 in the other.
    const MenuItems& items = c.kind == MenuKind::kMain ? MainMenuItems() : GraphOptionsItems();
    MenuStep step = NextMenuStep(c.kind, c.selection, items, c.key);
    // The whole step is compared, so a right action with a wrong selection still fails. The action
    // is cast because a scoped enum has no stream output of its own.
    EXPECT_EQ(step, c.expected) << c.name << ": got action " << static_cast<int>(step.action)
                                << " selection " << step.selection << " hot key '" << step.hot_key
                                << "'";
  }
}

// The quit question has its own key rules: here Enter means redo, not the highlighted item, and a
// second Q just keeps the question open.
TEST(MenuKeys, OnlyEscAndEnterAnswerTheQuitQuestion) {
  const struct {
    platform::PcKey key;
    QuitAnswer expected;
  } cases[] = {
      {Key("Esc"), QuitAnswer::kQuit},
      {Key("Enter"), QuitAnswer::kRedo},
      {platform::CharKey('q').key, QuitAnswer::kAskOn},
      {Key("Space"), QuitAnswer::kAskOn},
      {Key("Down"), QuitAnswer::kAskOn},
      {Key("F1"), QuitAnswer::kAskOn},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextQuitAnswer(c.key), c.expected) << platform::KeyName(c.key);
}

// The letters are joined in menu order, so this fails when an item is moved as well as when it is
// renamed.
TEST(MenuKeys, EveryItemsFirstLetterIsItsHotKey) {
  std::string main_keys, graph_keys;
  for (const std::string& item : MainMenuItems()) main_keys += HotKey(item);
  for (const std::string& item : GraphOptionsItems()) graph_keys += HotKey(item);
  // Eight and seven letters share S, L and C, which leaves the twelve command letters that both
  // menus let through.
  EXPECT_EQ(main_keys, "VSDMLECQ");
  EXPECT_EQ(graph_keys, "BCLPNSR");
  EXPECT_EQ(ShownItem("quit"), "Q)uit");
  EXPECT_EQ(ShownItem("veldrix file (Import)"), "V)eldrix file (Import)");
}

TEST(MenuLayout, PositionsOfBothMenus) {
  MenuLayout main = ComputeMenuLayout(MainMenuItems(), 1, 0);
  EXPECT_EQ(main.prompt, " V  S  D  M  L  E  C  Q  \xCD\x10  ");
  // Three characters for each of the eight items plus five for the arrow and its spaces: 8 * 3 + 5
  // = 29. The seven items of Graph Options give 26 in the same way.
  EXPECT_EQ(main.prompt.size(), 29u);
  EXPECT_EQ(main.width, 30);
  EXPECT_EQ(main.left, 23);
  EXPECT_EQ(main.ItemRow(1), 7);
  EXPECT_EQ(main.ItemRow(8), 14);
  EXPECT_EQ(main.hot_key_column, 26);
  EXPECT_EQ(main.text_column, 28);
  EXPECT_EQ(main.prompt_row, 17);
  // One column past the box: left 23 + width 30 + 1 = 54. Graph Options agrees with 27 + 27 + 1 =
  // 55.
  EXPECT_EQ(main.choice_column, 54);
  EXPECT_EQ(main.quit_prompt_row, 21);

  // The two last arguments move this box, yet its inner distances stay those of the Main Menu: hot
  // key at left + 3, text at left + 5, prompt three rows below the last item.
  MenuLayout graph = ComputeMenuLayout(GraphOptionsItems(), 3, 3);
  EXPECT_EQ(graph.prompt.size(), 26u);
  EXPECT_EQ(graph.width, 27);
  EXPECT_EQ(graph.left, 27);
  EXPECT_EQ(graph.ItemRow(1), 10);
  EXPECT_EQ(graph.ItemRow(7), 16);
  EXPECT_EQ(graph.hot_key_column, 30);
  EXPECT_EQ(graph.text_column, 32);
  EXPECT_EQ(graph.prompt_row, 19);
  EXPECT_EQ(graph.choice_column, 55);
}

}  // namespace
}  // namespace veldrix::shell
