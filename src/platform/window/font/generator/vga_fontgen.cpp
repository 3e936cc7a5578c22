// Makes the window's 8x16 text font: reads a PSF1 console font of 16-row glyphs (gzip-compressed
// or plain, through zlib) and writes its first 256 glyphs as a C++ source file.
//
// Usage: vga_fontgen FONT.psf.gz OUTPUT.cpp
//
// The font must be in code page 437 order, as the cells are: a few landmark codes are checked
// against its Unicode table, so that a font in another code page (or one without a table) is
// refused rather than showing the wrong box-drawing characters.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 16;

int Fail(const std::string& message) {
  std::fprintf(stderr, "vga_fontgen: %s\n", message.c_str());
  return 1;
}

bool ReadWhole(const char* path, std::vector<uint8_t>& bytes) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) return false;
  uint8_t buffer[4096];
  int got = 0;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  const bool ok = got == 0;
  gzclose(file);
  return ok;
}

// First Unicode value listed for each glyph in a PSF1 Unicode table.
std::map<int, int> FirstUnicodeOfGlyphs(const std::vector<uint8_t>& bytes, size_t table,
                                        int glyphs) {
  std::map<int, int> first;
  size_t at = table;
  for (int glyph = 0; glyph < glyphs && at + 1 < bytes.size(); ++glyph) {
    bool in_sequence = false;
    while (at + 1 < bytes.size()) {
      const int value = bytes[at] | (bytes[at + 1] << 8);
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) in_sequence = true;
      if (!in_sequence && !first.count(glyph)) first[glyph] = value;
    }
  }
  return first;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: vga_fontgen FONT.psf.gz OUTPUT.cpp");
  const std::string font_path = argv[1];
  std::vector<uint8_t> bytes;
  if (!ReadWhole(argv[1], bytes)) {
    return Fail("cannot read the console font " + font_path +
                " (on Debian it comes with the console-data package)");
  }
  // PSF1 header: magic 0x36 0x04, mode byte, bytes per glyph (= rows, 8 pixels wide).
  if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04)
    return Fail(font_path + " is not a PSF1 console font");
  const int mode = bytes[2];
  const int rows = bytes[3];
  const int glyphs = (mode & 1) ? 512 : 256;
  if (rows != kRows) return Fail(font_path + " does not have glyphs of 16 rows");
  const size_t table = 4 + static_cast<size_t>(glyphs) * kRows;
  if (bytes.size() < table) return Fail(font_path + " is cut short");
  if (!(mode & 2)) {
    return Fail(font_path +
                " has no Unicode table, so its code page cannot be checked; use a font that has "
                "one, such as console-data's default8x16.psf.gz");
  }
  const std::map<int, int> unicode = FirstUnicodeOfGlyphs(bytes, table, glyphs);
  // Code page 437 landmarks: smiling face, C cedilla, light shade, double down and right, and
  // two that other code pages (850 and its kin) put elsewhere: cent sign, alpha.
  const std::pair<int, int> landmarks[] = {{0x01, 0x263A}, {0x80, 0x00C7}, {0xB0, 0x2591},
                                           {0xC9, 0x2554}, {0x9B, 0x00A2}, {0xE0, 0x03B1}};
  for (const auto& [code, expected] : landmarks) {
    auto found = unicode.find(code);
    if (found == unicode.end() || found->second != expected) {
      char message[64];
      std::snprintf(message, sizeof message, " (glyph 0x%02X is not U+%04X)", code, expected);
      return Fail(font_path + " is not in code page 437 order" + message);
    }
  }

  std::ofstream out(argv[2], std::ios::trunc);
  if (!out) return Fail(std::string("cannot write ") + argv[2]);
  out << "// Made by vga_fontgen from " << font_path << "; do not edit.\n"
      << "#include \"platform/window/vga_font.h\"\n\n"
      << "namespace veldrix::platform::window {\n\n"
      << "namespace {\n"
      << "constexpr std::array<VgaGlyph, 256> kGlyphs = {{\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {{";
    for (int row = 0; row < kRows; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X",
                    bytes[4 + static_cast<size_t>(code) * kRows + static_cast<size_t>(row)]);
      out << hex << (row < kRows - 1 ? ", " : "");
    }
    out << "}},\n";
  }
  out << "}};\n"
      << "}  // namespace\n\n"
      << "const std::array<VgaGlyph, 256>& VgaFont() { return kGlyphs; }\n\n"
      << "}  // namespace veldrix::platform::window\n";
  out.close();
  if (!out) return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
