// The window's pixels: the text screen drawn with the VGA font, the chart at 4:3, the margin in
// the border colour, whole-multiple scaling, blink and the cursor.
#include "platform/window/window_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless/headless_platform.h"
#include "platform/picture/picture.h"
#include "platform/window/text_raster.h"
#include "platform/window/vga_font.h"
#include "platform/window/vga_palette.h"
#include "shell/program.h"
#include "window/window_fixture.h"

namespace veldrix::platform::window {
namespace {

using testing::WindowTest;

// The colour number text cell pixel (x, y) of the 720x400 screen shows, drawn straight from the
// font, for checking the window against: no blink, no cursor.
int FontPixel(const std::array<uint8_t, kTextPageBytes>& page, int x, int y) {
  const size_t at = static_cast<size_t>((y / 16 * 80 + x / 9) * 2);
  const uint8_t code = page[at];
  const uint8_t attribute = page[at + 1];
  const int column = x % 9 == 8 ? (code >= 0xC0 && code <= 0xDF ? 7 : -1) : x % 9;
  const uint8_t bits = VgaFont()[code][static_cast<size_t>(y % 16)];
  const bool lit = column >= 0 && (bits & (0x80 >> column)) != 0;
  return lit ? attribute & 15 : (attribute >> 4) & 7;
}

// Shows the text screen in the window and keeps the cells shown last.
class KeptText final : public TextDisplay {
 public:
  explicit KeptText(WindowSession& session) : window_(session) {}
  void Present(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
               int border_colour) override {
    std::copy(page0.begin(), page0.end(), page.begin());
    window_.Present(page0, cursor, border_colour);
  }
  std::array<uint8_t, kTextPageBytes> page{};

 private:
  WindowText window_;
};

class ScratchFolder {
 public:
  ScratchFolder() {
    folder_ =
        std::filesystem::temp_directory_path() / ("veldrix-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    std::ofstream(folder_ / "veldrix2") << "program";
  }
  ~ScratchFolder() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path old_;
};

TEST_F(WindowTest, MainMenuIsTheTextScreenDrawnWithTheFont) {
  ScratchFolder folder;
  headless::HeadlessPlatform machine;
  KeptText text{session};
  WindowGraphics graphics{session};
  Platform platform{text,
                    graphics,
                    machine.keyboard,
                    machine.speaker,
                    machine.clock,
                    machine.commands,
                    machine.printer,
                    machine.system,
                    DisplayHardware{}};
  try {
    shell::RunProgram(platform);
  } catch (const KeyScriptEnded&) {
  }
  const std::vector<uint32_t> pixels = Pixels();
  ASSERT_EQ(width, kBaseWindowWidth);
  ASSERT_EQ(height, kBaseWindowHeight);
  // The 4:3 picture of 720x400 is 720x540, centred; the Main Menu's border is blue.
  const PixelRect picture = session.PictureRect();
  EXPECT_EQ(picture, (PixelRect{24, 18, 720, 540}));
  const std::array<uint8_t, kTextPageBytes>& page = text.page;
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int colour = 1;
      if (x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
          y < picture.y + picture.height) {
        colour = FontPixel(page, x - picture.x, (y - picture.y) * 400 / 540);
      }
      if (PixelAt(pixels, x, y) != kVgaPalette[static_cast<size_t>(colour)] && wrong++ < 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(wrong, 0);

  const std::string golden = std::string(VELDRIX_SOURCE_DIR) + "/tests/golden/window_main_menu.png";
  const char* update = std::getenv("VELDRIX_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(testing::WritePng(golden, pixels, width, height));
  }
  std::vector<uint32_t> expected;
  int golden_width = 0;
  int golden_height = 0;
  ASSERT_TRUE(testing::ReadPng(golden, expected, golden_width, golden_height))
      << golden << " (run with VELDRIX_UPDATE_GOLDEN=1)";
  EXPECT_EQ(golden_width, width);
  EXPECT_EQ(golden_height, height);
  EXPECT_TRUE(expected == pixels) << "the window differs from " << golden;
}

TEST_F(WindowTest, ChartIsShownAt4x3WhiteOnBlack) {
  // The column chart's golden picture: a row of # (colour 1) and . for each pixel row.
  std::ifstream in(std::string(VELDRIX_SOURCE_DIR) + "/tests/golden/chart_column.txt");
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), 200u);
  auto set = [&](int x, int y) {
    return rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
  };
  // The graphics memory interleaves even and odd rows, leftmost pixel in bit 7.
  std::array<uint8_t, kGraphicsBytes> memory{};
  for (int y = 0; y < 200; ++y) {
    ASSERT_EQ(rows[static_cast<size_t>(y)].size(), 640u);
    for (int x = 0; x < 640; ++x) {
      if (set(x, y))
        memory[static_cast<size_t>((y % 2) * 8192 + (y / 2) * 80 + x / 8)] |=
            static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  session.ShowText(std::array<uint8_t, kTextPageBytes>{}, Cursor{}, 4);
  session.SetGraphicsMode(true);
  session.ShowPicture(memory);
  const std::vector<uint32_t> pixels = Pixels();
  const PixelRect picture = session.PictureRect();
  EXPECT_EQ(picture, (PixelRect{64, 48, 640, 480}));
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool white = false;
      if (x >= picture.x && x < picture.x + 640 && y >= picture.y && y < picture.y + 480)
        white = set(x - picture.x, PictureRowFor(y - picture.y, 480));
      if (PixelAt(pixels, x, y) != (white ? 0xFFFFFFFFu : 0xFF000000u) && wrong++ < 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(WindowTest, ResizedWindowKeeps4x3WithWholeMultiplesAndTheBorderColour) {
  std::array<uint8_t, kTextPageBytes> page{};
  for (size_t i = 0; i < page.size(); i += 2) page[i + 1] = 0x70;  // black on light grey
  session.ShowText(page, Cursor{}, 14);
  session.sdl().SDL_SetWindowSize(session.window(), 1600, 1300);
  session.PumpEvents();
  const std::vector<uint32_t> pixels = Pixels();
  ASSERT_EQ(width, 1600);
  EXPECT_EQ(session.PictureRect(), (PixelRect{80, 110, 1440, 1080}));
  EXPECT_EQ(PixelAt(pixels, 79, 500), kVgaPalette[14]);
  EXPECT_EQ(PixelAt(pixels, 80, 500), kVgaPalette[7]);
  EXPECT_EQ(PixelAt(pixels, 800, 109), kVgaPalette[14]);
  EXPECT_EQ(PixelAt(pixels, 1519, 1189), kVgaPalette[7]);
  EXPECT_EQ(PixelAt(pixels, 1520, 1189), kVgaPalette[14]);
}

TEST(PictureLayoutTest, FitsTheLargestWholeMultipleElseThe4x3ThatFits) {
  struct Case {
    int width, height;
    BaseSize base;
    PixelRect expected;
  };
  const Case cases[] = {
      {768, 576, kTextBase, {24, 18, 720, 540}},
      {720, 540, kTextBase, {0, 0, 720, 540}},
      {1439, 1080, kTextBase, {359, 270, 720, 540}},  // not yet room for twice the size
      {1920, 1080, kTextBase, {240, 0, 1440, 1080}},  // full HD: twice
      {1920, 1080, kGraphicsBase, {320, 60, 1280, 960}},
      {3840, 2160, kGraphicsBase, {640, 120, 2560, 1920}},
      {400, 600, kTextBase, {0, 150, 400, 300}},  // smaller than the picture: fit 4:3
      {640, 300, kGraphicsBase, {120, 0, 400, 300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPicture(c.width, c.height, c.base), c.expected) << c.width << "x" << c.height;
  }
}

TEST(PictureLayoutTest, FullScreenFillsTheDisplayAt4x3) {
  struct Case {
    int width, height;
    BaseSize base;
    PixelRect expected;
  };
  const Case cases[] = {
      {1280, 1024, kTextBase, {0, 32, 1280, 960}},  // 5:4: bars above and below
      {1280, 1024, kGraphicsBase, {0, 32, 1280, 960}},
      {1920, 1080, kTextBase, {240, 0, 1440, 1080}},  // 16:9: bars at the sides
      {1024, 768, kTextBase, {0, 0, 1024, 768}},      // 4:3: all of it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPicture(c.width, c.height, c.base, PictureFit::kFill), c.expected)
        << c.width << "x" << c.height;
  }
}

TEST(TextRasterTest, VgaCursorEmulationOfTheProgramsShapes) {
  struct Case {
    int start, end;
    std::optional<CursorLines> lines;
  };
  const Case cases[] = {
      {6, 7, CursorLines{14, 15}},    // the underline
      {0, 7, CursorLines{1, 15}},     // overwrite mode: full block
      {4, 7, CursorLines{9, 15}},     // insert mode: half block
      {11, 13, CursorLines{11, 13}},  // monochrome values are taken as they stand
      {22, 7, std::nullopt},          // the program's hidden shape
      {7, 6, std::nullopt},           // start past the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VgaCursorLines(Cursor{1, 1, true, c.start, c.end}), c.lines)
        << c.start << "-" << c.end;
  }
  EXPECT_EQ(VgaCursorLines(Cursor{1, 1, false, 6, 7}), std::nullopt);
}

TEST(TextRasterTest, BlinkCursorAndTheNinthColumn) {
  std::array<uint8_t, kTextPageBytes> page{};
  page[0] = 'H';
  page[1] = 0x9E;  // blinking yellow on blue
  page[2] = 0xC4;  // a horizontal line, which the ninth column joins up
  page[3] = 0x07;
  std::vector<uint8_t> raster(kTextPixels);
  auto at = [&](int x, int y) { return raster[static_cast<size_t>(y * kTextWidth + x)]; };
  const Cursor cursor{1, 2, true, 6, 7};

  DrawTextScreen(page, cursor, BlinkPhase{true, true}, true,
                 TextRaster(raster.data(), kTextPixels));
  EXPECT_EQ(at(1, 5), 14);  // H's left stem
  EXPECT_EQ(at(8, 5), 1);   // ninth column of H: background
  const int line_row = [&] {
    for (int y = 0; y < 16; ++y)
      if (VgaFont()[0xC4][static_cast<size_t>(y)] != 0) return y;
    return -1;
  }();
  ASSERT_GE(line_row, 0);
  EXPECT_EQ(at(9 + 8, line_row), 7);  // ninth column of the line: lit
  EXPECT_EQ(at(9 + 4, 14), 7);        // the cursor, in the cell's foreground
  EXPECT_EQ(at(9 + 4, 13), 0);

  DrawTextScreen(page, cursor, BlinkPhase{false, false}, true,
                 TextRaster(raster.data(), kTextPixels));
  EXPECT_EQ(at(1, 5), 1);       // blinking character hidden
  EXPECT_EQ(at(9 + 4, 14), 0);  // cursor off

  DrawTextScreen(page, cursor, BlinkPhase{true, false}, false,
                 TextRaster(raster.data(), kTextPixels));
  EXPECT_EQ(at(1, 5), 14);  // blink turned off: steady
}

TEST(BlinkClockTest, CursorEvery8FramesCharactersEvery16At70Hz) {
  EXPECT_EQ(BlinkPhaseAt(0), (BlinkPhase{true, true}));
  EXPECT_EQ(BlinkPhaseAt(114), (BlinkPhase{true, true}));
  EXPECT_EQ(BlinkPhaseAt(115), (BlinkPhase{false, true}));
  EXPECT_EQ(BlinkPhaseAt(229), (BlinkPhase{true, false}));
  EXPECT_EQ(NextBlinkChange(0, true, true), 115);
  EXPECT_EQ(NextBlinkChange(0, false, true), 229);
  EXPECT_EQ(NextBlinkChange(115, true, false), 229);
  for (int64_t ms : {0, 50, 114, 115, 300, 1000}) {
    const int64_t next = NextBlinkChange(ms, true, false);
    EXPECT_NE(BlinkPhaseAt(next).cursor_on, BlinkPhaseAt(ms).cursor_on) << ms;
    EXPECT_EQ(BlinkPhaseAt(next - 1).cursor_on, BlinkPhaseAt(ms).cursor_on) << ms;
  }
}

}  // namespace
}  // namespace veldrix::platform::window
