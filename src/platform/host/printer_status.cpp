/*
 * Maps what CUPS reports about a printer to the status bits the program tests. StatusFromCupsFacts
 * starts from the selected bit and ORs in one bit per condition, while HasReason searches the
 * comma-separated reasons for it.
 */
#include "platform/host/printer_status.h"

namespace veldrix::platform::host {

bool HasReason(std::string_view reasons, std::string_view keyword) {
  size_t start = 0;
  while (start <= reasons.size()) {
    size_t end = reasons.find(',', start);
    if (end == std::string_view::npos) end = reasons.size();
    std::string_view reason = reasons.substr(start, end - start);
    while (!reason.empty() && reason.front() == ' ') reason.remove_prefix(1);
    while (!reason.empty() && reason.back() == ' ') reason.remove_suffix(1);
    // One suffix at most is cut, and only if text remains before it: "media-empty-warning" becomes
    // "media-empty".
    for (std::string_view suffix : {"-error", "-warning", "-report"}) {
      if (reason.size() > suffix.size() && reason.ends_with(suffix)) {
        reason.remove_suffix(suffix.size());
        break;
      }
    }
    if (reason == keyword) return true;
    // After the last item this is size + 1, which ends the loop.
    start = end + 1;
  }
  return false;
}

int StatusFromCupsFacts(const CupsPrinterFacts& facts) {
  // Returned alone, so the no-printer bit is never combined with the others.
  if (!facts.has_destination) return kStatusNoPrinter;
  int status = kStatusSelected;
  const bool offline = HasReason(facts.reasons, "offline") ||
                       HasReason(facts.reasons, "shutdown") || HasReason(facts.reasons, "paused");
  if (facts.state == kCupsStateStopped || !facts.accepting || offline) status |= kStatusError;
  if (HasReason(facts.reasons, "media-empty") || HasReason(facts.reasons, "media-needed")) {
    status |= kStatusOutOfPaper;
  }
  if (facts.state == kCupsStateProcessing) status |= kStatusBusy;
  return status;
}

}  // namespace veldrix::platform::host
