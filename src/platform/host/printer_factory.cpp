#include "platform/host/printer_factory.h"

#include <cctype>

#include "platform/host/printer_cups.h"
#include "platform/host/printer_folder.h"

namespace veldrix::platform::host {

namespace {

std::string Lower(const std::string& text) {
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

PictureLook PrintLook(const std::optional<std::string>& theme,
                      const std::optional<std::string>& format) {
  PictureLook look{PictureFormat::kPng, PictureTheme::kPaper};
  const std::string t = theme ? Lower(*theme) : std::string();
  if (t == "light") look.theme = PictureTheme::kLight;
  if (t == "dark") look.theme = PictureTheme::kDark;
  if (t == "screen") look.theme = PictureTheme::kScreen;
  const std::string f = format ? Lower(*format) : std::string();
  if (f == "svg") look.format = PictureFormat::kSvg;
  if (f == "pdf") look.format = PictureFormat::kPdf;
  return look;
}

std::unique_ptr<Printer> MakePrinter(System& system, std::optional<CellFont> font) {
  const PictureLook look =
      PrintLook(system.GetEnv("VELDRIX_PRINT_THEME"), system.GetEnv("VELDRIX_PRINT_FORMAT"));
  if (auto folder = system.GetEnv("VELDRIX_PRINT_DIR"); folder && !folder->empty()) {
    auto printer = std::make_unique<FolderPrinter>(*folder);
    printer->SetLook(look, font);
    return printer;
  }
  std::optional<std::string> destination = system.GetEnv("VELDRIX_PRINTER");
  if (destination && destination->empty()) destination.reset();
  auto printer = std::make_unique<CupsPrinter>(std::move(destination));
  printer->SetTheme(look.theme, font);
  return printer;
}

}  // namespace veldrix::platform::host
