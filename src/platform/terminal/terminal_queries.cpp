/*
 * Builds the start-up queries as one string and files each answer under its own fields, so the
 * answers may be taken in whatever order they arrive.
 */
#include "platform/terminal/terminal_queries.h"

#include <algorithm>

namespace veldrix::platform::terminal {

std::string StartupQueries(std::string_view term) {
  std::string queries;
  if (!term.starts_with("linux")) queries += "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
  queries += "\x1b[14t\x1b[16t\x1b[c";
  return queries;
}

void TerminalAnswers::Take(const TerminalReport& report) {
  switch (report.kind) {
    case TerminalReport::Kind::kDeviceAttributes:
      device_attributes = true;
      // The first value is the terminal's class; the attributes follow it.
      sixel = std::find(report.values.begin() + (report.values.empty() ? 0 : 1),
                        report.values.end(), 4) != report.values.end();
      break;
    case TerminalReport::Kind::kKittyGraphics:
      kitty = report.ok;
      break;
    case TerminalReport::Kind::kTextAreaPixels:
      // Height comes before width in both pixel reports.
      text_area_height = report.values[0];
      text_area_width = report.values[1];
      break;
    case TerminalReport::Kind::kCellPixels:
      cell_height = report.values[0];
      cell_width = report.values[1];
      break;
  }
}

}  // namespace veldrix::platform::terminal
