#include "platform/host/printer_cups.h"

#include <cstdlib>
#include <string_view>

namespace veldrix::platform::host {

namespace {

// The destination with its attributes fresh from the scheduler; nullptr when there is none.
cups_dest_t* FindDestination(const CupsLibrary& cups, const std::optional<std::string>& name) {
  return cups.get_named_dest(CUPS_HTTP_DEFAULT, name ? name->c_str() : nullptr, nullptr);
}

// A page is ejected at the end of every job, so a text of nothing but form feeds and line
// ends has nothing left to do; sending it would print a blank page.
bool OnlyPageEject(std::string_view text) {
  return text.find_first_not_of("\f\r\n") == std::string_view::npos;
}

}  // namespace

CupsPrinter::CupsPrinter(std::optional<std::string> destination, std::string library)
    : destination_(std::move(destination)), library_(std::move(library)) {}

// Without a library or a destination the facts keep their defaults. The option strings belong to
// dest, so they are read before free_dests.
CupsPrinterFacts CupsPrinter::QueryFacts() const {
  CupsPrinterFacts facts;
  const CupsLibrary* cups = Cups(library_.c_str());
  if (cups == nullptr) return facts;
  cups_dest_t* dest = FindDestination(*cups, destination_);
  if (dest == nullptr) return facts;
  facts.has_destination = true;
  if (const char* v = cups->get_option("printer-state", dest->num_options, dest->options)) {
    facts.state = std::atoi(v);
  }
  if (const char* v = cups->get_option("printer-state-reasons", dest->num_options, dest->options)) {
    facts.reasons = v;
  }
  if (const char* v =
          cups->get_option("printer-is-accepting-jobs", dest->num_options, dest->options)) {
    // Any value but "false" counts as accepting; a missing option leaves the default.
    facts.accepting = std::string_view(v) != "false";
  }
  cups->free_dests(1, dest);
  return facts;
}

int CupsPrinter::Status() {
  return StatusFromCupsFacts(QueryFacts());
}

int CupsPrinter::SendJob(const char* title, const char* format, const void* data, size_t size,
                         bool fit_to_page) {
  const CupsLibrary* cups = Cups(library_.c_str());
  if (cups == nullptr) return kDeviceNotReady;
  cups_dest_t* dest = FindDestination(*cups, destination_);
  if (dest == nullptr) return kDeviceNotReady;
  // The name is copied because free_dests releases the one inside dest, and the calls below still
  // need it.
  const std::string name = dest->name;
  cups->free_dests(1, dest);

  int num_options = 0;
  cups_option_t* options = nullptr;
  if (fit_to_page) num_options = cups->add_option("fit-to-page", "true", num_options, &options);
  const int job = cups->create_job(CUPS_HTTP_DEFAULT, name.c_str(), title, num_options, options);
  cups->free_options(num_options, options);
  if (job <= 0) return kDeviceGeneralFailure;

  int result = 0;
  // The final 1 marks this as the job's last document, so the scheduler does not wait for more.
  if (cups->start_document(CUPS_HTTP_DEFAULT, name.c_str(), job, title, format, 1) !=
      HTTP_STATUS_CONTINUE) {
    result = kDeviceGeneralFailure;
  } else {
    if (cups->write_request_data(CUPS_HTTP_DEFAULT, static_cast<const char*>(data), size) !=
        HTTP_STATUS_CONTINUE) {
      result = kDeviceWriteFault;
    }
    // The document is finished even after a failed write, but the earlier write fault is the code
    // that is kept.
    if (cups->finish_document(CUPS_HTTP_DEFAULT, name.c_str()) != IPP_STATUS_OK && result == 0) {
      result = kDeviceGeneralFailure;
    }
  }
  if (result != 0) {
    // The job already exists in the queue at this point, so a failed one is cancelled rather than
    // left there unfinished.
    cups->cancel_job(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
  } else {
    last_job_id_ = job;
  }
  return result;
}

void CupsPrinter::SetTheme(PictureTheme theme, std::optional<CellFont> font) {
  theme_ = theme;
  font_ = font;
}

int CupsPrinter::PrintScreen(std::span<const uint8_t, kGraphicsBytes> image) {
  PictureLook look;
  look.theme = theme_;
  const Result<std::vector<uint8_t>> png = PictureFileBytes(image, font_, look);
  if (!png) return kDeviceGeneralFailure;
  return SendJob("Veldrix2 chart", "image/png", png->data(), png->size(), true);
}

int CupsPrinter::PrintText(const std::string& text) {
  // An empty text passes this test too: the result is 0, no job is sent and LastJobId keeps its
  // value.
  if (OnlyPageEject(text)) return 0;
  // The raw format asks CUPS to pass the bytes to the printer unfiltered, so fitting to the page
  // does not apply.
  return SendJob("Veldrix2 text", CUPS_FORMAT_RAW, text.data(), text.size(), false);
}

}  // namespace veldrix::platform::host
