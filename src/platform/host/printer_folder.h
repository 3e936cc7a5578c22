// Printing into a folder: every printed chart becomes the next numbered PNG file there
// (chart-001.png, chart-002.png, ...), drawn black on white as it would come out on paper, or an
// SVG or a PDF page (chart-001.svg, ...) in a theme when the look says so (print_look.h).
// Chosen with VELDRIX_PRINT_DIR, for users without a printer and for tests.
#pragma once

#include <string>

#include "platform/host/picture_file.h"
#include "platform/platform.h"

namespace veldrix::platform::host {

class FolderPrinter final : public Printer {
 public:
  explicit FolderPrinter(std::string folder);
  // How charts are written from now on; the font finds their words for SVG and PDF.
  void SetLook(const PictureLook& look, std::optional<CellFont> font);

  // On line (16) when the folder exists and may be written; 2 when it does not exist (or is
  // no folder); "printer error" (24) when it may not be written.
  int Status() override;
  // Writes the next chart-NNN.png (.svg, .pdf). Never replaces an existing file.
  int PrintScreen(std::span<const uint8_t, kGraphicsBytes> image) override;
  // Writes the next text-NNN.txt; a text of nothing but form feeds and line ends (the page
  // eject after a chart) writes nothing, since every file is a page of its own.
  int PrintText(const std::string& text) override;

  // The path of the file written last, empty when none was.
  const std::string& LastFile() const { return last_file_; }

 private:
  int WriteNumbered(const std::string& prefix, const std::string& suffix,
                    std::span<const uint8_t> bytes);

  std::string folder_;
  std::string last_file_;
  PictureLook look_{PictureFormat::kPng, PictureTheme::kPaper};
  std::optional<CellFont> font_;
};

}  // namespace veldrix::platform::host
