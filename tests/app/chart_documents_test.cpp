// Charts for documents, as a user makes them: the SVG and the PDF of every chart kind, rendered
// by librsvg and poppler at 640 x 480, are the PNG's picture pixel for pixel; their text holds
// the chart's words; the light and dark themes colour every series apart in all three formats.
#include <png.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_test_support.h"
#include "platform/picture/picture_drawing.h"

namespace veldrix::app {
namespace {

using testing::WorkFolder;

constexpr std::string_view kSales =
    "Quarterly Sales,Q1,Q2,Q3,Q4\n"
    "North,10,20,30,25\n"
    "South,15,12,18,22\n"
    "East,8,14,11,19\n"
    "West,12,9,16,21\n";

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, row by row
  std::array<uint8_t, 3> At(int x, int y) const {
    const size_t i = static_cast<size_t>((y * width + x) * 3);
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

Image ReadPng(const std::string& path) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return image;
  png.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) image = {};
  return image;
}

bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " > /dev/null").c_str()) == 0;
}

// The pixels where the rendering differs from the picture. Where a renderer anti-aliases a
// rectangle's edge (poppler's own rasteriser, pdftoppm, lets an eighth of a colour into the
// pixel just past an exact edge, more at a corner where a pattern lies over a fill), a pixel
// next to a change of colour may differ by up to half the range, and no other pixel at all.
int DifferingPixels(const Image& picture, const Image& rendered, bool edge_tolerance) {
  if (picture.width != rendered.width || picture.height != rendered.height) return -1;
  int differing = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto want = picture.At(x, y), got = rendered.At(x, y);
      if (want == got) continue;
      bool edge = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < picture.width && ny < picture.height &&
              picture.At(nx, ny) != want) {
            edge = true;
          }
        }
      }
      bool near = edge_tolerance && edge;
      for (size_t c = 0; c < 3 && near; ++c) near = std::abs(want[c] - got[c]) <= 128;
      if (!near) ++differing;
    }
  }
  return differing;
}

// The series colours of the light and dark themes that the image shows.
std::set<int> SeriesColoursIn(const Image& image) {
  std::set<int> tiles;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto p = image.At(x, y);
      for (int tile = 1; tile <= platform::kTileCount; ++tile) {
        const platform::Rgb c = platform::kSeriesColours[static_cast<size_t>(tile)];
        if (p == std::array<uint8_t, 3>{c.r, c.g, c.b}) tiles.insert(tile);
      }
    }
  }
  return tiles;
}

class ChartDocuments : public WorkFolder {
 protected:
  void SetUp() override {
    for (const std::string tool :
         {"rsvg-convert", "pdftoppm", "pdftocairo", "pdftotext", "pdfinfo"}) {
      if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh)";
    }
    Write("sales.csv", std::string(kSales));
  }
  // The chart in the three formats, and the SVG and PDF rendered at 640 x 480.
  struct Renderings {
    Image png, svg, pdf;
    Image pdf_cairo;  // poppler through cairo, which draws whole-unit rectangles exactly
  };
  Renderings Make(const std::string& chart, const std::string& theme) {
    const std::string options = chart + " --theme " + theme;
    for (const char* extension : {"png", "svg", "pdf"}) {
      const Run run = Program("chart sales.csv " + options + " -o out." + extension);
      EXPECT_EQ(run.status, 0) << options << " ." << extension << ": " << run.err;
    }
    const std::string dir = folder_.string();
    EXPECT_EQ(
        std::system(
            ("rsvg-convert -w 640 -h 480 " + dir + "/out.svg -o " + dir + "/svg.png").c_str()),
        0);
    EXPECT_EQ(std::system(
                  ("pdftoppm -png -r 72 -singlefile " + dir + "/out.pdf " + dir + "/pdf").c_str()),
              0);
    EXPECT_EQ(
        std::system(("pdftocairo -png -r 72 -singlefile " + dir + "/out.pdf " + dir + "/pdf-cairo")
                        .c_str()),
        0);
    return {ReadPng(dir + "/out.png"), ReadPng(dir + "/svg.png"), ReadPng(dir + "/pdf.png"),
            ReadPng(dir + "/pdf-cairo.png")};
  }
  std::string PdfText() {
    const std::string dir = folder_.string();
    EXPECT_EQ(std::system(("pdftotext " + dir + "/out.pdf " + dir + "/out.txt").c_str()), 0);
    return Read("out.txt");
  }
};

const char* const kCharts[] = {"--kind bar --column Q2", "--kind column", "--kind line",
                               "--kind pie", "--kind pie --explode b"};

TEST_F(ChartDocuments, SvgAndPdfOfEveryKindAreThePicturePixelForPixel) {
  for (const char* chart : kCharts) {
    for (const char* theme : {"screen", "light"}) {
      SCOPED_TRACE(std::string(chart) + " --theme " + theme);
      const Renderings r = Make(chart, theme);
      ASSERT_EQ(r.png.width, 640);
      ASSERT_EQ(r.png.height, 480);
      EXPECT_EQ(DifferingPixels(r.png, r.svg, false), 0);
      EXPECT_EQ(DifferingPixels(r.png, r.pdf, true), 0);
      EXPECT_EQ(DifferingPixels(r.png, r.pdf_cairo, false), 0);
    }
  }
}

TEST_F(ChartDocuments, TheirTextHoldsTheChartsWords) {
  Make("--kind column --title 'Sales by region'", "screen");
  const std::string pdf = PdfText();
  const std::string svg = Read("out.svg");
  for (const std::string word : {"Sales by region", "Legend", "North", "West", "Q4", "87"}) {
    EXPECT_NE(pdf.find(word), std::string::npos) << word << " not in\n" << pdf;
    EXPECT_NE(svg.find(">" + word), std::string::npos) << word;
  }
  // Words, not letters: the title is one run of text, not fifteen; and it names the document.
  EXPECT_NE(svg.find(">Sales by region</text>"), std::string::npos);
  EXPECT_NE(svg.find("<title>Sales by region</title>"), std::string::npos);
  const std::string dir = folder_.string();
  EXPECT_EQ(std::system(("pdfinfo " + dir + "/out.pdf > " + dir + "/info.txt").c_str()), 0);
  EXPECT_NE(Read("info.txt").find("Title:           Sales by region"), std::string::npos)
      << Read("info.txt");
  Make("--kind pie", "light");
  const std::string pie = PdfText();
  EXPECT_NE(pie.find("a = 22%"), std::string::npos) << pie;
}

TEST_F(ChartDocuments, LightAndDarkThemesColourEverySeriesApartInAllThreeFormats) {
  for (const char* theme : {"light", "dark"}) {
    SCOPED_TRACE(theme);
    const Renderings r = Make("--kind column", theme);
    const std::array<uint8_t, 3> background = std::string(theme) == "light"
                                                  ? std::array<uint8_t, 3>{255, 255, 255}
                                                  : std::array<uint8_t, 3>{0, 0, 0};
    for (const Image* image : {&r.png, &r.svg, &r.pdf}) {
      EXPECT_EQ(image->At(320, 2), background);
      EXPECT_EQ(SeriesColoursIn(*image), (std::set<int>{1, 2, 3, 4}));
    }
  }
  // The screen theme has no colour at all.
  EXPECT_TRUE(SeriesColoursIn(Make("--kind column", "screen").svg).empty());
}

TEST_F(ChartDocuments, AnSvgOfTwelveByTwelveStaysSmall) {
  std::string table = "Twelve by twelve";
  for (int j = 1; j <= 12; ++j) table += ",C" + std::to_string(j);
  table += "\n";
  for (int i = 1; i <= 12; ++i) {
    table += "Row " + std::to_string(i);
    for (int j = 1; j <= 12; ++j) table += "," + std::to_string((i * 7 + j * 5) % 23 + 1);
    table += "\n";
  }
  Write("big.csv", table);
  for (const char* theme : {"screen", "light"}) {
    ASSERT_EQ(
        Program(std::string("chart big.csv --kind column -o big.svg --theme ") + theme).status, 0);
    EXPECT_LT(Read("big.svg").size(), 200u * 1024) << theme;
  }
}

}  // namespace
}  // namespace veldrix::app
