// The command table against the menus' item lists: every item's hot key is a command of its
// menu that highlights that item, and the command letters are the table's keys.
#include "shell/menu_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/menu_items.h"
#include "shell/menu_layout.h"

namespace veldrix::shell {
namespace {

TEST(MenuCommands, EveryItemsHotKeyIsACommandOfItsMenuOnThatItem) {
  for (const MenuKind menu : {MenuKind::kMain, MenuKind::kGraphOptions}) {
    const MenuItems& items = menu == MenuKind::kMain ? MainMenuItems() : GraphOptionsItems();
    for (int i = 1; i <= static_cast<int>(items.size()); ++i) {
      const char key = HotKey(items[static_cast<size_t>(i - 1)]);
      SCOPED_TRACE(std::string(1, key));
      const MenuCommand* command = FindMenuCommand(menu, key);
      ASSERT_NE(command, nullptr);
      // Q)uit asks its question over the last item; every other command highlights its own.
      if (key != 'Q') {
        EXPECT_EQ(command->item, i);
      }
    }
  }
}

TEST(MenuCommands, TheCommandLettersAreTheTablesKeysInEitherMenu) {
  std::string letters;
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (IsCommandLetter(c)) letters += c;
  }
  EXPECT_EQ(letters, "BCDELMNPQRSV");
  EXPECT_FALSE(IsCommandLetter('v')) << "the menus upper-case a key before asking";
  EXPECT_EQ(FindMenuCommand(MenuKind::kMain, 'R'), nullptr) << "R is read, and means nothing";
}

}  // namespace
}  // namespace veldrix::shell
