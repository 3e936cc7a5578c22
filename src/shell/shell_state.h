// What the shell keeps for the whole run: the menu state shared by both menus and the flags
// that tie the start-up, the shell loop and the menu driver together.
#pragma once

namespace veldrix::shell {

struct ShellState {
  // The highlighted item, shared by both menus: 0 before the first menu, 7 when the Graph
  // Options Menu has just returned (so the Main Menu opens on item 7).
  int MenuSelection = 0;
  // The item that made the Main Menu return (7); the Graph Options Menu leaves what Enter set.
  // Kept for the menus' own rules; the shell follows what RunMenu returns, not this.
  int MenuChoice = 0;
  // Whether the maker's notice has been wiped off the Main Menu screen; once set, it stays set.
  bool NoticeErased = false;
  // True from start-up until the first import or Make Data Table visit.
  bool FreshStart = false;
  // The Main Menu screen must be built again instead of restored from slot 1.
  bool MainScreenStale = true;
  // The first Main Menu screen shows the maker's notice.
  bool NoticePending = false;
  // Set by the Make Data Table menu when the user asks for graphs of the active table; the
  // Main Menu goes back into that menu on its first pass after the Graph Options Menu.
  bool CreateGraphsRequested = false;
};

}  // namespace veldrix::shell
