// The wait after a chart: printing with the printer's status, snapshots, and any other key.
#include "charts/chart_key_wait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chart_picture.h"
#include "charts/chart_screen.h"
#include "charts/printer_status.h"
#include "support/headless_console.h"
#include "support/temp_folder.h"

namespace veldrix::charts {
namespace {

TEST(PrinterStatus, PortByteConversion) {
  EXPECT_EQ(PrinterStatusFromPortByte(223), 16);   // ready: selected only
  EXPECT_EQ(PrinterStatusFromPortByte(127), 176);  // busy, out of paper, selected
  EXPECT_EQ(PrinterStatusFromPortByte(208), 24);   // selected, error
}

TEST(PrinterStatus, BitIsSet) {
  EXPECT_TRUE(BitIsSet(-32768, 15));
  EXPECT_TRUE(BitIsSet(-32768, 20));
  EXPECT_FALSE(BitIsSet(32767, 15));
  EXPECT_FALSE(BitIsSet(5, 1));
  EXPECT_TRUE(BitIsSet(5, 2));
  EXPECT_TRUE(BitIsSet(5, 0));
}

class WaitForChartKeyTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  testing::HeadlessConsole h;
  ChartState charts;

  std::string MessageRow() {
    ChartScreen screen(h.console);
    return testing::CellText(screen, 11, 29, 22);
  }
  bool BoxDrawn() {
    ChartScreen screen(h.console);
    return screen.Pixel(223, 79) && screen.Pixel(400, 79) && screen.Pixel(223, 88);
  }
};

TEST_F(WaitForChartKeyTest, PrinterStatusDecidesBetweenPrintingAndAMessage) {
  struct Case {
    const char* what;
    int status;  // as the platform's printer reports it
    bool printed;
    std::string message;
  };
  const Case cases[] = {
      {"ready (port byte 223)", 16, true, ""},
      {"ready with acknowledge", 16 + 64, true, ""},
      {"busy and out of paper (port byte 127)", 176, false, "     Out of Paper     "},
      {"error (port byte 208)", 24, false, "    Printer Not On    "},
      {"no port", 2, false, " Printer Not Available"},
      {"paper before error", 32 + 8 + 16, false, "     Out of Paper     "},
      {"busy alone: the box without a message", 128 + 16, false, std::string(22, ' ')},
      {"no status byte at all", -1, false, " Printer Not Available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::HeadlessConsole run;
    run.machine.printer.status = c.status;
    run.Type("\"p\"");
    const int64_t start = run.machine.clock.NowMs();
    WaitForChartKey(run.console, charts);
    EXPECT_EQ(run.machine.printer.pages.size(), c.printed ? 1u : 0u);
    ChartScreen screen(run.console);
    if (c.printed) {
      ASSERT_EQ(run.machine.printer.texts.size(), 1u);
      EXPECT_EQ(run.machine.printer.texts[0], "\f\r\n");
      EXPECT_FALSE(screen.Pixel(223, 79)) << "no box over a printed chart";
    } else {
      EXPECT_TRUE(run.machine.printer.texts.empty());
      EXPECT_TRUE(screen.Pixel(223, 79) && screen.Pixel(400, 88));
      EXPECT_EQ(testing::CellText(screen, 11, 29, 22), c.message);
      EXPECT_GE(run.machine.clock.NowMs() - start, 2900) << "shown for 3 seconds";
    }
  }
}

TEST_F(WaitForChartKeyTest, ThePrintedPageIsTheChartScreen) {
  h.machine.printer.status = 16;
  ChartScreen screen(h.console);
  CanvasLine(screen, 0, 0, 639, 199);
  h.Type("\"P\"");
  WaitForChartKey(h.console, charts);
  ASSERT_EQ(h.machine.printer.pages.size(), 1u);
  EXPECT_EQ(h.machine.printer.pages[0], h.console.graphics_memory());
}

TEST_F(WaitForChartKeyTest, APrintThatFailsShowsTheFaultBoxNeverSilence) {
  // The status says ready, but the print itself fails on its way: a full print folder, a job
  // the spooler refused, a printer gone meanwhile.
  const struct {
    int device_error;
    const char* message;
  } kCases[] = {{10, "    Printer Not On    "},
                {12, "    Printer Not On    "},
                {2, " Printer Not Available"},
                {9, "     Out of Paper     "}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.device_error);
    testing::HeadlessConsole run;
    run.machine.printer.status = 16;
    run.machine.printer.print_result = c.device_error;
    run.Type("\"p\"");
    const int64_t start = run.machine.clock.NowMs();
    WaitForChartKey(run.console, charts);
    ChartScreen screen(run.console);
    EXPECT_TRUE(screen.Pixel(223, 79) && screen.Pixel(400, 88));
    EXPECT_EQ(testing::CellText(screen, 11, 29, 22), c.message);
    EXPECT_GE(run.machine.clock.NowMs() - start, 2900) << "shown for 3 seconds";
    EXPECT_TRUE(run.machine.printer.texts.empty()) << "no page eject after a failed print";
  }
}

TEST_F(WaitForChartKeyTest, AnyOtherKeyEndsTheWaitAtOnce) {
  h.machine.printer.status = 16;
  h.Type("Wait(500) \"x\" \"p\"");
  WaitForChartKey(h.console, charts);
  EXPECT_TRUE(h.machine.printer.pages.empty());
  EXPECT_FALSE(BoxDrawn());
  h.Type("Esc");
  WaitForChartKey(h.console, charts);  // takes the waiting p
  EXPECT_EQ(h.machine.printer.pages.size(), 1u);
  h.Type("Down");
  WaitForChartKey(h.console, charts);  // Esc
  WaitForChartKey(h.console, charts);  // Down, an extended key
  EXPECT_EQ(h.machine.printer.pages.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(WaitForChartKeyTest, FWritesTheSnapshotOrSaysThereIsNoName) {
  h.Type("\"f\"");
  WaitForChartKey(h.console, charts);
  EXPECT_EQ(MessageRow(), "     No File Name     ");
  EXPECT_TRUE(std::filesystem::is_empty("."));

  testing::HeadlessConsole clean;
  charts.SnapshotBaseName = "GRAFSHOT";
  charts.SnapshotNumber = "000";
  charts.SnapshotEnabled = true;
  clean.Type("\"F\"");
  WaitForChartKey(clean.console, charts);
  EXPECT_EQ(std::filesystem::file_size("GRAFSHOT.000"), 16384u);
  EXPECT_EQ(charts.SnapshotNumber, "001");
}

TEST_F(WaitForChartKeyTest, WaitsWithoutSpinningAndShowsTheChart) {
  h.console.SetGraphicsMode(true);
  h.Type("Wait(2000) \"x\"");
  WaitForChartKey(h.console, charts);
  // Empty polls sleep (virtual time passes), and each shows the graphics screen.
  EXPECT_GE(h.machine.clock.NowMs(), 2000);
  EXPECT_GT(h.machine.graphics.presents, 0);
  EXPECT_LT(h.machine.graphics.presents, 400);
}

}  // namespace
}  // namespace veldrix::charts
