// Makes the charts' 8x8 font: reads a PSF1 console font (gzip-compressed or plain, through
// zlib), keeps rows 0-7 of the first 256 glyphs and writes them as a C++ source file.
//
// Usage: chart_fontgen FONT.psf.gz OUTPUT.cpp
//
// The 8x9 console font suits because its letters sit in rows 0-6 and row 7 is blank; its ninth
// row only joins box-drawing characters to the cell below, which an 8x8 cell cannot do anyway.
// The font must be in code page 437 order: a few landmark codes are checked against its
// Unicode table, so that a font in another code page (or one without a table) is refused.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "chart_fontgen: %s\n", message.c_str());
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
  if (argc != 3) return Fail("usage: chart_fontgen FONT.psf.gz OUTPUT.cpp");
  const char* font_path = argv[1];
  std::vector<uint8_t> bytes;
  if (!ReadWhole(font_path, bytes)) {
    return Fail(std::string("cannot read the console font ") + font_path +
                " (on Debian it comes with the console-data package)");
  }
  // PSF1 header: magic 0x36 0x04, mode byte, bytes per glyph (= rows, 8 pixels wide).
  if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04) {
    return Fail(std::string(font_path) + " is not a PSF1 console font");
  }
  const int mode = bytes[2];
  const int rows = bytes[3];
  const int glyphs = (mode & 1) ? 512 : 256;
  if (rows < 8) return Fail(std::string(font_path) + " has glyphs of fewer than 8 rows");
  const size_t table = 4 + static_cast<size_t>(glyphs) * rows;
  if (bytes.size() < table) return Fail(std::string(font_path) + " is cut short");

  if (!(mode & 2)) {
    return Fail(std::string(font_path) +
                " has no Unicode table, so its code page cannot be checked; use a font that "
                "has one, such as console-data's default8x9.psf.gz");
  }
  {
    const std::map<int, int> unicode = FirstUnicodeOfGlyphs(bytes, table, glyphs);
    // Code page 437 landmarks: smiling face, C cedilla, light shade, double down and right,
    // and two that other code pages (850 and its kin) put elsewhere: cent sign, alpha.
    const std::pair<int, int> landmarks[] = {{0x01, 0x263A}, {0x80, 0x00C7}, {0xB0, 0x2591},
                                             {0xC9, 0x2554}, {0x9B, 0x00A2}, {0xE0, 0x03B1}};
    for (const auto& [code, expected] : landmarks) {
      auto found = unicode.find(code);
      if (found == unicode.end() || found->second != expected) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "%s is not in code page 437 order (glyph 0x%02X is not U+%04X)", font_path,
                      code, expected);
        return Fail(message);
      }
    }
  }

  std::ofstream out(argv[2], std::ios::trunc);
  if (!out) return Fail(std::string("cannot write ") + argv[2]);
  out << "// Made by chart_fontgen from " << font_path << "; do not edit.\n"
      << "#include \"charts/chart_font.h\"\n\n"
      << "namespace veldrix::charts {\n\n"
      << "namespace {\n"
      << "constexpr std::array<Glyph, 256> kGlyphs = {{\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {{";
    for (int row = 0; row < 8; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", bytes[4 + static_cast<size_t>(code) * rows + row]);
      out << hex << (row < 7 ? ", " : "");
    }
    out << "}},\n";
  }
  out << "}};\n"
      << "}  // namespace\n\n"
      << "const std::array<Glyph, 256>& ChartFont() { return kGlyphs; }\n\n"
      << "}  // namespace veldrix::charts\n";
  out.close();
  if (!out) return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
