#include "platform/terminal_conversation/terminal_queries.h"

#include <algorithm>

namespace veldrix::platform::terminal {

namespace {

// A size as told, or 0 (not told) when it is out of the bound.
int Bounded(int pixels, int bound) {
  return pixels > 0 && pixels <= bound ? pixels : 0;
}

}  // namespace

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
      text_area_height = Bounded(report.values[0], kMaxAreaPixels);
      text_area_width = Bounded(report.values[1], kMaxAreaPixels);
      break;
    case TerminalReport::Kind::kCellPixels:
      cell_height = Bounded(report.values[0], kMaxCellPixels);
      cell_width = Bounded(report.values[1], kMaxCellPixels);
      break;
  }
}

TerminalGeometry MeasuredGeometry(TerminalGeometry kernel, const TerminalAnswers& answers) {
  TerminalGeometry g = kernel;
  g.rows = std::clamp(g.rows, 1, kMaxAreaPixels);
  g.columns = std::clamp(g.columns, 1, kMaxAreaPixels);
  if (g.pixel_width > 0 && g.pixel_height > 0) return g;
  if (answers.cell_width > 0 && answers.cell_height > 0) {
    g.pixel_width = answers.cell_width * g.columns;
    g.pixel_height = answers.cell_height * g.rows;
  } else if (answers.text_area_width > 0 && answers.text_area_height > 0) {
    g.pixel_width = answers.text_area_width;
    g.pixel_height = answers.text_area_height;
  }
  return g;
}

}  // namespace veldrix::platform::terminal
