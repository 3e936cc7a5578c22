// veldrix2-snapshot2png, run as the user runs it: a snapshot becomes the PNG of its chart; wrong
// input gets a message and an exit code, and no file.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/host/png_image.h"
#include "support/golden_chart.h"

namespace veldrix::platform::host {
namespace {

namespace fs = std::filesystem;

// The path comes from the build folder compiled into the test, so the tool under test is the one
// from this build and not another found on PATH.
const fs::path kTool = fs::path(VELDRIX_BINARY_DIR) / "tools" / "veldrix2-snapshot2png";

// exit_code stays -1 when the pipe cannot be opened or the tool dies by a signal, a value no test
// expects, so both show up as failures.
struct ToolRun {
  int exit_code = -1;
  std::string output;  // stdout and stderr
};

// The string goes to the shell unquoted. That lets one string carry several arguments, but a path
// in it must hold no spaces or shell characters.
ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  // popen connects only stdout; the redirection adds stderr, where messages may go, to the same
  // pipe.
  const std::string command = kTool.string() + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  // The loop has read to the end of the output by now, so the tool cannot block on a full pipe
  // while pclose waits for it. The result is a wait status, not yet an exit code.
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class SnapshotTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once and dir stays empty, which is the mark TearDown looks
    // for.
    if (!fs::exists(kTool))
      GTEST_SKIP() << "build the veldrix2-snapshot2png target first: " << kTool;
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("gfx-tool-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // tool opens it.
  void WriteBytes(const fs::path& path, size_t size, uint8_t value) {
    std::ofstream(path, std::ios::binary) << std::string(size, static_cast<char>(value));
  }
  fs::path dir;
};

TEST_F(SnapshotTool, TurnsASnapshotIntoThePngOfItsChart) {
  std::array<uint8_t, kGraphicsBytes> memory{};
  // The i / 80 term shifts the pattern by one with each 80 bytes, so swapped or shifted rows
  // change the picture: byte 0 is 0, byte 80 is 560 + 1 = 561, stored as 49.
  for (int i = 0; i < kGraphicsBytes; ++i) memory[i] = static_cast<uint8_t>(i * 7 + i / 80);
  {
    // The inner block closes the stream, and so flushes it, before the tool reads the file.
    std::ofstream out(dir / "GRAFSHOT.000", std::ios::binary);
    out.write(reinterpret_cast<const char*>(memory.data()), memory.size());
  }
  const ToolRun run = RunTool((dir / "GRAFSHOT.000").string());
  EXPECT_EQ(run.exit_code, 0) << run.output;
  std::ifstream in(dir / "GRAFSHOT.000.png", std::ios::binary);
  const std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(png, EncodePng(memory)) << "the default name adds .png; the default shape is 4:3";

  EXPECT_EQ(RunTool((dir / "GRAFSHOT.000").string() + " " + (dir / "x.png").string()).exit_code, 0);
  EXPECT_TRUE(fs::exists(dir / "x.png"));

  const std::string raw_args =
      "--raw " + (dir / "GRAFSHOT.000").string() + " " + (dir / "raw.png").string();
  EXPECT_EQ(RunTool(raw_args).exit_code, 0);
  std::ifstream raw_in(dir / "raw.png", std::ios::binary);
  const std::vector<uint8_t> raw{std::istreambuf_iterator<char>(raw_in), {}};
  EXPECT_EQ(raw, EncodePng(memory, PngInk::kWhiteOnBlack, PngShape::kRaw));
}

TEST_F(SnapshotTool, WritesSvgAndPdfByNameOrFormatAndRefusesOtherNames) {
  WriteBytes(dir / "PIE.000", kGraphicsBytes, 0x81);
  const std::string snapshot = (dir / "PIE.000").string();
  auto read = [&](const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
  };
  EXPECT_EQ(RunTool(snapshot + " " + (dir / "pie.svg").string()).exit_code, 0);
  EXPECT_TRUE(read("pie.svg").starts_with("<?xml")) << "by the extension";
  EXPECT_EQ(RunTool("--format pdf --theme light " + snapshot).exit_code, 0);
  EXPECT_TRUE(read("PIE.000.pdf").starts_with("%PDF-")) << "the default name takes .pdf";
  EXPECT_EQ(RunTool("--theme dark " + snapshot + " " + (dir / "dark.png").string()).exit_code, 0);
  EXPECT_TRUE(read("dark.png").starts_with("\x89PNG"));

  const ToolRun gif = RunTool(snapshot + " " + (dir / "pie.gif").string());
  EXPECT_EQ(gif.exit_code, 2);
  EXPECT_NE(gif.output.find("the picture is written as .png, .svg or .pdf"), std::string::npos)
      << gif.output;
  EXPECT_FALSE(fs::exists(dir / "pie.gif"));
  EXPECT_EQ(RunTool("--theme sepia " + snapshot).exit_code, 2);
}

// The PNG's pixels, one byte (0 or 255) each; width 0 when it cannot be read.
struct GreyImage {
  unsigned width = 0, height = 0;
  std::vector<uint8_t> pixels;
};
GreyImage ReadPng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  png_image image{};
  // libpng checks this version field and refuses the image when it is not set.
  image.version = PNG_IMAGE_VERSION;
  GreyImage out;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return out;
  // The format must be set between the two read calls: PNG_IMAGE_SIZE computes the buffer from it.
  // Grey takes one byte per pixel, so 640 x 480 needs 307200 bytes.
  image.format = PNG_FORMAT_GRAY;
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows without padding, which is why the tests may index pixels by y *
  // width + x. The size is copied to the result only after this succeeds, so a failed read keeps
  // width 0.
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return out;
  out.width = image.width;
  out.height = image.height;
  return out;
}

TEST_F(SnapshotTool, APieIsRoundInThePngAndRawKeepsThePixels) {
  // The golden pie chart saved as a snapshot.
  const std::array<uint8_t, kGraphicsBytes> memory = GoldenChart("chart_pie.txt");
  {
    std::ofstream out(dir / "PIE.000", std::ios::binary);
    out.write(reinterpret_cast<const char*>(memory.data()), memory.size());
  }
  const LinearBitmap rows = Deinterleave(memory);
  ASSERT_EQ(RunTool((dir / "PIE.000").string() + " " + (dir / "pie.png").string()).exit_code, 0);
  const GreyImage png = ReadPng(dir / "pie.png");
  ASSERT_EQ(png.width, 640u);
  ASSERT_EQ(png.height, 480u);
  // The pie's extent: left of the legend, below the title.
  unsigned left = png.width, right = 0, top = png.height, bottom = 0;
  for (unsigned y = 24 * 480 / 200; y < 192 * 480 / 200; ++y) {
    for (unsigned x = 8; x < 470; ++x) {
      if (png.pixels[y * png.width + x] == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // Both end pixels belong to the pie, hence the + 1: columns 100 to 300 are 201 wide.
  const double width = right - left + 1, height = bottom - top + 1;
  EXPECT_GT(width, 200);
  // At a width of 200 the tolerance of 0.03 allows the height to differ by 6 pixels.
  EXPECT_NEAR(height / width, 1.0, 0.03) << width << " x " << height;

  ASSERT_EQ(
      RunTool("--raw " + (dir / "PIE.000").string() + " " + (dir / "raw.png").string()).exit_code,
      0);
  const GreyImage raw = ReadPng(dir / "raw.png");
  ASSERT_EQ(raw.width, 640u);
  ASSERT_EQ(raw.height, 200u);
  int wrong = 0;
  for (unsigned y = 0; y < 200; ++y) {
    for (unsigned x = 0; x < 640; ++x) {
      // Each row is 80 bytes with the leftmost pixel in the highest bit: x = 10, y = 1 is bit 5 of
      // byte 81.
      const bool lit = (rows[y * 80 + x / 8] >> (7 - x % 8)) & 1;
      wrong += lit != (raw.pixels[y * 640 + x] != 0);
    }
  }
  EXPECT_EQ(wrong, 0) << "--raw is the picture pixel for pixel";
}

TEST_F(SnapshotTool, RefusesWhatIsNoSnapshotWithAMessage) {
  WriteBytes(dir / "SHORT.000", 100, 0);
  WriteBytes(dir / "LONG.000", kGraphicsBytes + 1, 0);
  WriteBytes(dir / "GOOD.000", kGraphicsBytes, 0);
  struct Case {
    std::string arguments;
    int exit_code;
    const char* message;
  };
  // The exit code tells the kinds of failure apart: 1 for the input, 2 for the arguments, 3 for
  // the output. The write case names a folder that was never created, with a good snapshot, so
  // that only the output can fail.
  const Case cases[] = {
      {(dir / "SHORT.000").string(), 1, "holds 100 bytes, a snapshot holds exactly 16384"},
      {(dir / "LONG.000").string(), 1, "holds more than 16384 bytes"},
      {(dir / "MISSING.000").string(), 1, "cannot read"},
      {dir.string(), 1, "cannot read"},
      {(dir / "GOOD.000").string() + " " + (dir / "no" / "x.png").string(), 3, "cannot write"},
      {"", 2, "usage: "},
      {"a b c", 2, "usage: "},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << ": " << run.output;
  }
  // These are the names the tool would choose by default for the refused snapshots.
  EXPECT_FALSE(fs::exists(dir / "SHORT.000.png"));
  EXPECT_FALSE(fs::exists(dir / "LONG.000.png"));
}

}  // namespace
}  // namespace veldrix::platform::host
