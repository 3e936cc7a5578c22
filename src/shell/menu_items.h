// The two menus, their item lists and the item numbers other rules refer to.
//
// An item's first letter, upper-cased, is its hot key; the item shows as that letter, ")" and
// the rest of the text as stored ("quit" shows as Q)uit).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veldrix::shell {

enum class MenuKind { kMain, kGraphOptions };

using MenuItems = std::vector<std::string>;  // item i (1..n) is element i - 1

const MenuItems& MainMenuItems();
const MenuItems& GraphOptionsItems();

// Main Menu items that other rules refer to by number.
inline constexpr int kMainLookItem = 5;
inline constexpr int kMainCreateGraphsItem = 7;
inline constexpr int kGraphReturnItem = 7;

}  // namespace veldrix::shell
