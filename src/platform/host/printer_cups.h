// Printing through the CUPS scheduler (libcups).
//
// The destination is the one named by VELDRIX_PRINTER, else the user's default. Without a
// scheduler or a destination libcups answers at once and the status is "no printer" (2); so
// it is without libcups, which is loaded only when the printer is first asked about.
// A chart goes out as one job holding the 1-bit PNG, scaled to the page by the CUPS image
// filter (which honours the PNG's pixel aspect and turns the wide image to landscape).
#pragma once

#include <optional>
#include <string>

#include "platform/host/cups_library.h"
#include "platform/host/picture_file.h"
#include "platform/host/printer_status.h"
#include "platform/platform.h"

namespace veldrix::platform::host {

class CupsPrinter final : public Printer {
 public:
  // destination: a queue name, or nothing for the default destination.
  // library: the file name libcups is loaded from.
  explicit CupsPrinter(std::optional<std::string> destination,
                       std::string library = kCupsLibraryName);

  // The theme charts are printed in from now on (the PNG black on white unless set); the font
  // tells text from fill in a coloured theme.
  void SetTheme(PictureTheme theme, std::optional<CellFont> font);

  int Status() override;
  int PrintScreen(std::span<const uint8_t, kGraphicsBytes> image) override;
  int PrintText(const std::string& text) override;

  // What the scheduler says about the destination now.
  CupsPrinterFacts QueryFacts() const;
  // The job id of the last job sent, 0 when none was.
  int LastJobId() const { return last_job_id_; }

 private:
  int SendJob(const char* title, const char* format, const void* data, size_t size,
              bool fit_to_page);

  std::optional<std::string> destination_;
  std::string library_;
  int last_job_id_ = 0;
  PictureTheme theme_ = PictureTheme::kPaper;
  std::optional<CellFont> font_;
};

}  // namespace veldrix::platform::host
