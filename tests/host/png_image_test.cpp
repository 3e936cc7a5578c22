// The 1-bit chart PNG: every pixel survives the round trip through libpng, in the right place
// and colour, raw at 640x200 or stretched to the screen's 4:3 with no row dropped.
#include "platform/host/png_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace veldrix::platform::host {
namespace {

using Memory = std::array<uint8_t, kGraphicsBytes>;

// A pattern that shows swapped halves, swapped bit order, off-by-one rows and columns: every
// row differs from its neighbours and from its mirror image, and odd rows differ from even.
bool PatternPixel(int x, int y) {
  // The x * y term breaks up the regular slant of the linear part, and x == y adds a full
  // diagonal: (5, 5) gives (35 + 65 + 3) % 5 = 3, which is not below 2, yet is set.
  return ((x * 7 + y * 13 + (x * y) % 11) % 5) < 2 || x == y;
}

// Builds the interleaved memory that the encoder takes: even lines in the first 8192 bytes, odd
// lines in the second, 80 bytes a line, leftmost pixel in the highest bit. Pixel (10, 3) lands in
// byte 8192 + 80 + 1 = 8273 as 0x80 >> 2 = 0x20.
Memory PcLayout(bool (*pixel)(int, int)) {
  Memory m{};
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      if (pixel(x, y)) m[(y % 2) * 8192 + (y / 2) * 80 + x / 8] |= 0x80 >> (x % 8);
    }
  }
  return m;
}

struct Decoded {
  bool ok = false;
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  bool has_phys = false;
  png_uint_32 res_x = 0, res_y = 0;
  int unit = 0;
  std::vector<std::vector<uint8_t>> rows;  // one byte per pixel, 0 or 1
};

// Borrows the bytes, so the vector must outlive the decoding.
struct ReadCursor {
  const std::vector<uint8_t>* data;
  size_t pos;
};

void ReadFromVector(png_structp png, png_bytep out, png_size_t n) {
  auto* c = static_cast<ReadCursor*>(png_get_io_ptr(png));
  // png_error does not return: it jumps to the setjmp in DecodePng, so the copy below never runs
  // past the end of the data.
  if (c->pos + n > c->data->size()) png_error(png, "short read");
  std::copy_n(c->data->begin() + c->pos, n, out);
  c->pos += n;
}

Decoded DecodePng(const std::vector<uint8_t>& bytes) {
  Decoded d;
  ReadCursor cursor{&bytes, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Constructed before setjmp, so that a jump back from an error does not skip over its lifetime.
  std::vector<uint8_t> row_buffer(640);
  // setjmp returns 0 at first and nonzero when libpng reports an error from a later call. Rows
  // decoded by then stay in the result, so callers must look at ok first.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    d.ok = false;
    return d;
  }
  png_set_read_fn(png, &cursor, ReadFromVector);
  png_read_info(png, info);
  // The header is read before the unpacking is requested, so bit_depth is the file's own and not
  // that of the unpacked rows.
  png_get_IHDR(png, info, &d.width, &d.height, &d.bit_depth, &d.colour_type, nullptr, nullptr,
               nullptr);
  d.has_phys = png_get_pHYs(png, info, &d.res_x, &d.res_y, &d.unit) != 0;
  png_set_packing(png);  // one byte per pixel
  // Must follow png_set_packing: only then does png_get_rowbytes count unpacked rows, 640 bytes
  // instead of 80 for a 1-bit row of 640 pixels.
  png_read_update_info(png, info);
  row_buffer.resize(png_get_rowbytes(png, info));
  for (png_uint_32 y = 0; y < d.height; ++y) {
    png_read_row(png, row_buffer.data(), nullptr);
    d.rows.emplace_back(row_buffer.begin(), row_buffer.begin() + d.width);
  }
  // Reads on to the end chunk, so a file cut off after its last row fails too.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  d.ok = true;
  return d;
}

// Compares every decoded row with the picture row it shows.
int CountWrongPixels(const Decoded& d, bool (*pixel)(int, int), bool white_is_set) {
  int wrong = 0;
  const int height = static_cast<int>(d.height);
  for (int y = 0; y < height; ++y) {
    const int source = PictureRowFor(y, height);
    for (int x = 0; x < kGraphicsWidth; ++x) {
      const bool white = d.rows[y][x] != 0;
      // A set pixel must be white when white_is_set and black otherwise; a clear pixel the
      // reverse. The inner comparison gives the expected white for all four cases.
      if (white != (pixel(x, source) == white_is_set)) ++wrong;
    }
  }
  return wrong;
}

TEST(ChartPng, RoundTripKeepsEveryPixelRawOrAt4x3) {
  const Memory memory = PcLayout(PatternPixel);
  for (PngShape shape : {PngShape::kScreen4x3, PngShape::kRaw}) {
    for (PngInk ink : {PngInk::kWhiteOnBlack, PngInk::kBlackOnWhite}) {
      const std::vector<uint8_t> png = EncodePng(memory, ink, shape);
      const Decoded d = DecodePng(png);
      // Stops here on a failed decode, because CountWrongPixels indexes the rows.
      ASSERT_TRUE(d.ok);
      EXPECT_EQ(d.width, 640u);
      EXPECT_EQ(d.height, shape == PngShape::kRaw ? 200u : 480u);
      EXPECT_EQ(d.bit_depth, 1);
      EXPECT_EQ(d.colour_type, PNG_COLOR_TYPE_GRAY);
      EXPECT_FALSE(d.has_phys) << "both shapes have square pixels";
      EXPECT_EQ(CountWrongPixels(d, PatternPixel, ink == PngInk::kWhiteOnBlack), 0);
      // The bound is the size of the two 8192-byte halves together.
      EXPECT_LT(png.size(), 16384u);
    }
  }
}

TEST(ChartPng, TheStretchShowsEveryPictureRowTwoOrThreeTimes) {
  std::array<int, kGraphicsHeight> shown{};
  // 480 screen rows over 200 picture rows is 2.4 each. If every count is 2 or 3, then 80 rows
  // appear three times and 120 twice: 240 + 240 = 480.
  for (int y = 0; y < kScreenHeight4x3; ++y) ++shown[PictureRowFor(y, kScreenHeight4x3)];
  for (int row = 0; row < kGraphicsHeight; ++row) {
    EXPECT_TRUE(shown[row] == 2 || shown[row] == 3) << "row " << row << " shown " << shown[row];
  }
}

TEST(ChartPng, DeinterleaveTakesEvenLinesFromTheFirstHalfAndOddFromTheSecond) {
  Memory m{};
  m[0] = 0x80;               // line 0, pixel 0
  m[8192 + 79] = 0x01;       // line 1, pixel 639
  m[99 * 80] = 0x40;         // line 198, pixel 1
  m[8192 + 99 * 80] = 0x20;  // line 199, pixel 2
  // A half holds 100 lines of 80 bytes, 8000 in all, which leaves bytes 8000 to 8191 outside the
  // picture.
  m[8191] = 0xFF;            // the unused tail after line 198
  m[16383] = 0xFF;           // the unused tail after line 199
  const LinearBitmap b = Deinterleave(m);
  EXPECT_EQ(b[0], 0x80);
  EXPECT_EQ(b[80 + 79], 0x01);
  EXPECT_EQ(b[198 * 80], 0x40);
  EXPECT_EQ(b[199 * 80], 0x20);
  // The four checks above cover only their own bytes; the count shows that nothing else was set,
  // such as a tail byte copied into a line.
  int set_bytes = 0;
  for (uint8_t v : b) set_bytes += v != 0;
  EXPECT_EQ(set_bytes, 4) << "the unused tails of both halves are not part of the image";
}

TEST(ChartPng, WritesTheFileAndReportsAFolderThatIsNotThere) {
  // The pid keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("gfx-png-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const Memory memory = PcLayout(PatternPixel);
  const std::string path = (dir / "chart.png").string();
  EXPECT_TRUE(WritePngFile(path, memory));
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // The file must hold the same bytes that EncodePng gives with its default ink and shape.
  EXPECT_EQ(bytes, EncodePng(memory));

  // The "missing" folder is never created, so the file cannot be opened. The check that follows
  // must stop the test on success, as error() is read next.
  const Result<void> written = WritePngFile((dir / "missing" / "chart.png").string(), memory);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().why.find("No such file"), std::string::npos) << written.error().why;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace veldrix::platform::host
