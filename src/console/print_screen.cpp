/*
 * Delegates to the platform printer and returns its result unchanged.
 */
#include "console/print_screen.h"

namespace veldrix::console {

int PrintScreenService(Console& console) {
  return console.platform().printer.PrintScreen(console.graphics_memory());
}

}  // namespace veldrix::console
