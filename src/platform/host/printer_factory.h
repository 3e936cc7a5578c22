// Chooses the printer: a folder of PNG files when VELDRIX_PRINT_DIR is set, else CUPS (the
// queue named by VELDRIX_PRINTER, or the default destination).
//
// VELDRIX_PRINT_THEME (light, dark or screen) prints charts in that theme rather than black on
// white; VELDRIX_PRINT_FORMAT (png, svg or pdf) is the folder's file format. Any other value
// leaves the setting as it always was.
#pragma once

#include <memory>
#include <optional>

#include "platform/host/picture_file.h"
#include "platform/picture/picture_cells.h"
#include "platform/platform.h"

namespace veldrix::platform::host {

// font: the chart font, which finds a chart's words for SVG and PDF and tells its text from
// its fills in colour; without it the pictures have no words.
std::unique_ptr<Printer> MakePrinter(System& system, std::optional<CellFont> font = std::nullopt);

// What the two settings ask for (their values as the environment gives them).
PictureLook PrintLook(const std::optional<std::string>& theme,
                      const std::optional<std::string>& format);

}  // namespace veldrix::platform::host
