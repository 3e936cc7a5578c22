// The shell loop: the Main Menu, and the Graph Options Menu whenever the Main Menu returns for
// it, until the quit confirmation ends the program.
#pragma once

#include "shell/menu_driver.h"

namespace veldrix::shell {

// Returns only when the user has confirmed quitting.
void RunShellLoop(MenuContext& context);

}  // namespace veldrix::shell
