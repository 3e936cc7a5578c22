/*
 * Reads the environment through System and returns a newly made printer; a non-empty
 * VELDRIX_PRINT_DIR wins, and VELDRIX_PRINTER is then not read.
 */
#include "platform/host/printer_factory.h"

#include "platform/host/printer_cups.h"
#include "platform/host/printer_folder.h"

namespace veldrix::platform::host {

std::unique_ptr<Printer> MakePrinter(System& system) {
  if (auto folder = system.GetEnv("VELDRIX_PRINT_DIR"); folder && !folder->empty()) {
    return std::make_unique<FolderPrinter>(*folder);
  }
  std::optional<std::string> destination = system.GetEnv("VELDRIX_PRINTER");
  // An empty name counts as unset, which selects the default destination.
  if (destination && destination->empty()) destination.reset();
  return std::make_unique<CupsPrinter>(std::move(destination));
}

}  // namespace veldrix::platform::host
