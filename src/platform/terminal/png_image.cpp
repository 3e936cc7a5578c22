/*
 * Turns the interleaved graphics memory into a 1-bit greyscale PNG held in a vector, and
 * optionally writes it to a file. EncodePng puts the rows in order, inverts them for paper and
 * stretches them if asked, then EncodeRows drives libpng, whose output comes back through
 * AppendToVector. An empty vector stands for failure all the way up to WritePngFile.
 */
#include "platform/terminal/png_image.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/atomic_file.h"

namespace veldrix::platform::terminal {

namespace {

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Given a null flush function, libpng would fall back to its default, which treats the io pointer
// as a FILE*.
void NoFlush(png_structp) {}

// Everything libpng touches is set up before setjmp, so a longjmp back skips no destructor.
bool EncodeRows(std::span<const uint8_t> rows, int height, std::vector<uint8_t>& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // An error inside any libpng call below lands here; out may then hold part of a file, which
  // EncodePng clears.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToVector, NoFlush);
  png_set_IHDR(png, info, kGraphicsWidth, static_cast<png_uint_32>(height), 1, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // No bounds check: rows must hold height * kRowBytes bytes. Row 199 starts at byte 15920.
    png_write_row(png, const_cast<png_bytep>(rows.data() + y * kRowBytes));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<uint8_t> EncodePng(std::span<const uint8_t, kGraphicsBytes> memory, PngInk ink,
                               PngShape shape) {
  LinearBitmap rows = Deinterleave(memory);
  // Grey level 1 is white: on paper the drawn pixels must be the dark ones.
  if (ink == PngInk::kBlackOnWhite) {
    // Flips eight pixels at a time: 0xF0 becomes 0x0F.
    for (uint8_t& b : rows) b = static_cast<uint8_t>(~b);
  }
  std::vector<uint8_t> out;
  out.reserve(4096);
  bool ok = false;
  if (shape == PngShape::kRaw) {
    ok = EncodeRows(rows, kGraphicsHeight, out);
  } else {
    // The stretched temporary lives until the call returns, so the span into it stays valid.
    ok = EncodeRows(StretchTo4x3(rows), kScreenHeight4x3, out);
  }
  if (!ok) out.clear();
  return out;
}

std::optional<std::string> WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
  if (const auto failed = WriteFileAtomically(path, bytes))
    return path + ": " + std::strerror(failed->error);
  return std::nullopt;
}

std::optional<std::string> WritePngFile(const std::string& path,
                                        std::span<const uint8_t, kGraphicsBytes> memory, PngInk ink,
                                        PngShape shape) {
  const std::vector<uint8_t> png = EncodePng(memory, ink, shape);
  // Stopping here keeps a failed encoding from replacing an existing file with an empty one.
  if (png.empty()) return path + ": the PNG encoder failed";
  return WriteFileBytes(path, png);
}

}  // namespace veldrix::platform::terminal
