#include "platform/host/png_image.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/files/atomic_file.h"
#include "platform/host/png_library.h"

namespace veldrix::platform::host {

namespace {

// The zlib level of every PNG. On the charts (every kind, 4 x 4 and 12 x 12, at 640 x 480)
// level 6 takes 11 % of level 9's time for files 4 % larger; below 6 the files grow faster
// than the time falls (level 5: 7 % of the time, 11 % larger). bench/png_level_bench measures
// every level.
constexpr int kCompressionLevel = 6;

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(Png()->get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Given a null flush function, libpng would fall back on its own, which treats the io pointer as a
// FILE*.
void NoFlush(png_structp) {}

// Everything libpng touches is set up before setjmp, so a longjmp back skips no destructor.
bool EncodeRows(const PngLibrary& lib, std::span<const uint8_t> rows, int width, int height,
                std::vector<uint8_t>& out) {
  png_structp png = lib.create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = lib.create_info_struct(png);
  if (info == nullptr) {
    lib.destroy_write_struct(&png, nullptr);
    return false;
  }
  // png_jmpbuf(png), spelled with the loaded function.
  if (setjmp(*lib.set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) {
    lib.destroy_write_struct(&png, &info);
    return false;
  }
  lib.set_write_fn(png, &out, AppendToVector, NoFlush);
  lib.set_ihdr(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 1,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  lib.set_compression_level(png, kCompressionLevel);
  lib.write_info(png, info);
  const size_t row_bytes = static_cast<size_t>(width) / 8;
  for (int y = 0; y < height; ++y) {
    lib.write_row(png, const_cast<png_bytep>(rows.data() + static_cast<size_t>(y) * row_bytes));
  }
  lib.write_end(png, info);
  lib.destroy_write_struct(&png, &info);
  return true;
}

// Every pixel of the packed rows as a block of scale x scale pixels.
std::vector<uint8_t> ScaleRows(std::span<const uint8_t> rows, int height, int scale) {
  const size_t out_row_bytes = static_cast<size_t>(kRowBytes) * static_cast<size_t>(scale);
  std::vector<uint8_t> out(out_row_bytes * static_cast<size_t>(height * scale));
  for (int y = 0; y < height * scale; ++y) {
    const uint8_t* in = rows.data() + static_cast<size_t>(y / scale) * kRowBytes;
    uint8_t* row = out.data() + static_cast<size_t>(y) * out_row_bytes;
    for (int x = 0; x < kGraphicsWidth * scale; ++x) {
      const int source = x / scale;
      // At scale 2, x = 21 has source 10, which is bit 5 of input byte 1, and it sets mask 0x04 in
      // output byte 2. The output starts zeroed, so clear pixels need no write.
      if ((in[source / 8] >> (7 - source % 8) & 1) != 0) {
        row[x / 8] = static_cast<uint8_t>(row[x / 8] | 0x80 >> (x % 8));
      }
    }
  }
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(std::span<const uint8_t, kGraphicsBytes> memory, PngInk ink,
                               PngShape shape, int scale) {
  const PngLibrary* lib = Png();
  if (lib == nullptr) return {};
  LinearBitmap rows = Deinterleave(memory);
  // Grey level 1 is white: on paper the drawn pixels must be the dark ones.
  if (ink == PngInk::kBlackOnWhite) {
    for (uint8_t& b : rows) b = static_cast<uint8_t>(~b);
  }
  std::vector<uint8_t> out;
  out.reserve(4096);
  bool ok = false;
  const std::vector<uint8_t> stretched =
      shape == PngShape::kRaw ? std::vector<uint8_t>(rows.begin(), rows.end()) : StretchTo4x3(rows);
  const int height = shape == PngShape::kRaw ? kGraphicsHeight : kScreenHeight4x3;
  if (scale <= 1) {
    ok = EncodeRows(*lib, stretched, kGraphicsWidth, height, out);
  } else {
    ok = EncodeRows(*lib, ScaleRows(stretched, height, scale), kGraphicsWidth * scale,
                    height * scale, out);
  }
  if (!ok) out.clear();
  return out;
}

std::string PngFailure() {
  if (Png() == nullptr)
    return std::string(kPngLibraryName) + " cannot be loaded (install libpng16-16)";
  return "the PNG encoder failed";
}

Result<void> WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
  const auto written = WriteFileAtomically(path, bytes);
  if (written) return {};
  const int error = written.error().error;
  return Unexpected(Failure{path + ": " + std::strerror(error), error});
}

Result<void> WritePngFile(const std::string& path, std::span<const uint8_t, kGraphicsBytes> memory,
                          PngInk ink, PngShape shape) {
  const std::vector<uint8_t> png = EncodePng(memory, ink, shape);
  if (png.empty()) return Unexpected(Failure{path + ": " + PngFailure()});
  return WriteFileBytes(path, png);
}

}  // namespace veldrix::platform::host
