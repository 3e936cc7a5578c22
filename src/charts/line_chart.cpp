#include "charts/line_chart.h"

#include "charts/line_picture.h"
#include "charts/show_chart.h"
#include "console/boxes.h"
#include "console/dialog_layout.h"
#include "console/palette.h"
#include "console/sound.h"

namespace veldrix::charts {

void DrawLineChart(console::Console& console, const table::TableState& table, ChartState& charts) {
  if (table.TableStatistics.HasNegativeValue) {
    static constexpr console::Label kLabels[] = {
        {{13, 21}, console::palette::kBright, kNegativeLineChartNotice},
    };
    static constexpr console::DialogLayout kNotice{
        console::Rect{12, 19, 14, 61},
        console::FrameStyle::kDouble,
        {console::palette::kPlain, console::palette::kBright},
        kLabels};
    console::DrawDialog(console, kNotice);
    console::BEEP(console);
    console::DELAY(console, 2);
    return;
  }
  ShowChart(console, table, charts, {.kind = ChartKind::kLine});
}

}  // namespace veldrix::charts
