// Chooses the printer: a folder of PNG files when VELDRIX_PRINT_DIR is set, else CUPS (the
// queue named by VELDRIX_PRINTER, or the default destination).
#pragma once

#include <memory>

#include "platform/platform.h"

namespace veldrix::platform::host {

std::unique_ptr<Printer> MakePrinter(System& system);

}  // namespace veldrix::platform::host
