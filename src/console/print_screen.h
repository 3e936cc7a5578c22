// The print-screen service: the chart screen to printer 1.
#pragma once

#include "console/console.h"

namespace veldrix::console {

// Hands the graphics memory to the printer; 0 when it was printed, else the device error code.
int PrintScreenService(Console& console);

}  // namespace veldrix::console
