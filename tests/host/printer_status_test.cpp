// The printer status the program reads from a CUPS destination, and the folder printer.
#include "platform/host/printer_status.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless/headless_platform.h"
#include "platform/host/png_image.h"
#include "platform/host/printer_cups.h"
#include "platform/host/printer_factory.h"
#include "platform/host/printer_folder.h"

namespace veldrix::platform::host {
namespace {

// The chart key loop refuses to print when status AND 171 is not 0 and names the first of
// bits 5 (out of paper), 3 (not on), 1 (not available) it finds; busy alone shows no text.
const char* MessageFor(int status) {
  // 171 is 128 + 32 + 8 + 2. Bit 4, value 16, is left out, so a ready printer with status 16
  // prints, while 144 keeps its 128 and is refused as busy.
  if ((status & 171) == 0) return "prints";
  // The order decides when several bits are set: 56 is 32 + 16 + 8, both out of paper and not on,
  // and is reported as out of paper.
  if (status & 32) return "Out of Paper";
  if (status & 8) return "Printer Not On";
  if (status & 2) return "Printer Not Available";
  return "busy";
}

// Each row gives the facts, the status they must turn into and the text a user would see for it.
// Checking the text as well shows that the right bit wins in mixed cases such as 176, where busy
// and out of paper are both set.
TEST(PrinterStatus, CupsFactsMapOntoThePortBits) {
  struct Case {
    CupsPrinterFacts facts;
    int status;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
    {{false, kCupsStateIdle, "none", true},                        2, "Printer Not Available"},
    {{true, kCupsStateIdle, "none", true},                        16, "prints"},
    {{true, kCupsStateProcessing, "none", true},                 144, "busy"},
    {{true, kCupsStateStopped, "paused", true},                   24, "Printer Not On"},
    {{true, kCupsStateIdle, "none", false},                       24, "Printer Not On"},
    {{true, kCupsStateIdle, "offline-report", true},              24, "Printer Not On"},
    {{true, kCupsStateIdle, "cups-waiting-for-job-completed,offline-report", true},
                                                                  24, "Printer Not On"},
    {{true, kCupsStateIdle, "media-empty-error", true},           48, "Out of Paper"},
    {{true, kCupsStateIdle, "media-needed", true},                48, "Out of Paper"},
    {{true, kCupsStateProcessing, "media-needed-warning", true}, 176, "Out of Paper"},
    {{true, kCupsStateStopped, "media-empty-error,paused", true}, 56, "Out of Paper"},
    // Other reasons and look-alike keywords leave a ready printer ready.
    {{true, kCupsStateIdle, "toner-low-warning,media-jam-x", true}, 16, "prints"},
    {{true, kCupsStateIdle, "", true},                            16, "prints"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Adds the row's facts to any failure below, which would otherwise not tell which case it was.
    SCOPED_TRACE(testing::Message()
                 << "state " << c.facts.state << " reasons '" << c.facts.reasons << "' accepting "
                 << c.facts.accepting << " destination " << c.facts.has_destination);
    const int status = StatusFromCupsFacts(c.facts);
    EXPECT_EQ(status, c.status);
    EXPECT_STREQ(MessageFor(status), c.message);
  }
}

using Memory = std::array<uint8_t, kGraphicsBytes>;

class FolderPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's, so tests of this fixture do not share files even
    // within one process.
    dir = std::filesystem::temp_directory_path() /
          ("gfx-folder-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    chart[0] = 0xF0;
    chart[8192 + 40] = 0x0F;
  }
  void TearDown() override {
    // Gives back the write permission that the read-only test takes away; without it the folder's
    // entries could not be deleted.
    chmod(dir.c_str(), 0755);
    std::filesystem::remove_all(dir);
  }
  // A missing file reads as empty, so comparing it with an expected picture fails instead of
  // crashing.
  std::vector<uint8_t> Read(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path dir;
  Memory chart{};
};

TEST_F(FolderPrinting, EachChartIsTheNextNumberedPngPrintedBlackOnWhite) {
  FolderPrinter printer(dir.string());
  EXPECT_EQ(printer.Status(), kStatusReady);
  // A stray file with a high number and look-alike names: numbering goes on after the
  // highest, and nothing existing is overwritten.
  std::ofstream(dir / "chart-007.png") << "keep";
  // Its 12 does not count as a number: the next charts are 008 and 009, not 013.
  std::ofstream(dir / "chart-x12.png") << "keep";
  EXPECT_EQ(printer.PrintScreen(chart), 0);
  EXPECT_EQ(printer.PrintText("\f\r\n"), 0);  // the page eject writes nothing
  EXPECT_EQ(printer.PrintScreen(chart), 0);
  EXPECT_EQ(printer.LastFile(), (dir / "chart-009.png").string());
  EXPECT_EQ(Read("chart-007.png"), std::vector<uint8_t>({'k', 'e', 'e', 'p'}));
  EXPECT_EQ(Read("chart-008.png"), EncodePng(chart, PngInk::kBlackOnWhite));
  EXPECT_EQ(Read("chart-009.png"), EncodePng(chart, PngInk::kBlackOnWhite));
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
  // The two files put there beforehand and the two charts; a file written for the page eject would
  // make five.
  EXPECT_EQ(files, 4);
}

TEST_F(FolderPrinting, TheLookSetsTheFilesFormatAndTheme) {
  headless::FakeSystem system;
  system.env["VELDRIX_PRINT_DIR"] = dir.string();
  system.env["VELDRIX_PRINT_FORMAT"] = "SVG";
  system.env["VELDRIX_PRINT_THEME"] = "light";
  const std::unique_ptr<Printer> printer = MakePrinter(system);
  EXPECT_EQ(printer->PrintScreen(chart), 0);
  const std::vector<uint8_t> svg = Read("chart-001.svg");
  const std::string text(svg.begin(), svg.end());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("fill=\"#ffffff\""), std::string::npos) << "the light theme's white";
  system.env["VELDRIX_PRINT_FORMAT"] = "pdf";
  EXPECT_EQ(MakePrinter(system)->PrintScreen(chart), 0);
  const std::vector<uint8_t> pdf = Read("chart-001.pdf");  // each format counts its own files
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + std::min<size_t>(5, pdf.size())), "%PDF-");
}

TEST(PrinterChoice, TheLookSettingsAndWhatAnyOtherValueLeaves) {
  const struct {
    std::optional<std::string> theme, format;
    PictureTheme want_theme;
    PictureFormat want_format;
  } kCases[] = {
      {std::nullopt, std::nullopt, PictureTheme::kPaper, PictureFormat::kPng},
      {"Light", "pdf", PictureTheme::kLight, PictureFormat::kPdf},
      {"dark", "svg", PictureTheme::kDark, PictureFormat::kSvg},
      {"screen", "png", PictureTheme::kScreen, PictureFormat::kPng},
      {"sepia", "jpg", PictureTheme::kPaper, PictureFormat::kPng},  // as it always was
  };
  for (const auto& c : kCases) {
    const PictureLook look = PrintLook(c.theme, c.format);
    EXPECT_EQ(look.theme, c.want_theme) << c.theme.value_or("unset");
    EXPECT_EQ(look.format, c.want_format) << c.format.value_or("unset");
  }
}

TEST_F(FolderPrinting, AMissingFolderIsNoPrinter) {
  FolderPrinter missing((dir / "nowhere").string());
  EXPECT_EQ(missing.Status(), kStatusNoPrinter);
  EXPECT_NE(missing.PrintScreen(chart), 0);
  // Printing must not create the folder either, or a mistyped path would go unnoticed.
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}

// The statement runs in a child process, so the lowered limit and the ignored signal do not reach
// other tests. Ignoring SIGXFSZ matters: by default it kills the process at the limit, while
// ignored it lets the write fail with an error the printer can report. Exit codes 2 to 5 name the
// step that went wrong, 5 being a partial file left in the folder.
TEST_F(FolderPrinting, AFullDiskIsAWriteFaultAndLeavesNoFile) {
  // A file size limit stands in for a disk that fills up part way through the page.
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
        FolderPrinter printer(dir.string());
        if (printer.PrintScreen(chart) != kDeviceWriteFault) std::_Exit(3);
        if (printer.PrintText(std::string(500, 'x')) != kDeviceWriteFault) std::_Exit(4);
        std::_Exit(std::filesystem::is_empty(dir) ? 0 : 5);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(FolderPrinting, AReadOnlyFolderIsNotOn) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root, which may write into any folder";
  // Files can still be listed and read, but none can be created, so the folder exists and yet is
  // no usable printer.
  chmod(dir.c_str(), 0555);
  FolderPrinter read_only(dir.string());
  EXPECT_EQ(read_only.Status(), kStatusSelected | kStatusError);
  EXPECT_NE(read_only.PrintScreen(chart), 0);
}

TEST(PrinterChoice, PrintDirChoosesTheFolderElseCups) {
  headless::FakeSystem system;
  // The printer made here lives until the end of the statement, long enough for the cast to look
  // at its type.
  EXPECT_NE(dynamic_cast<CupsPrinter*>(MakePrinter(system).get()), nullptr);
  // The same system object is used again, so this variable is the only thing that changes the
  // choice.
  system.env["VELDRIX_PRINT_DIR"] = "/tmp";
  EXPECT_NE(dynamic_cast<FolderPrinter*>(MakePrinter(system).get()), nullptr);
}

}  // namespace
}  // namespace veldrix::platform::host
