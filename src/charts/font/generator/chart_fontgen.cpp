// Makes the charts' 8x8 font: reads a PSF1 console font in code page 437 order, keeps rows 0-7
// of the first 256 glyphs and writes them as a C++ source file.
//
// Usage: chart_fontgen FONT.psf.gz OUTPUT.cpp
//
// The 8x9 console font suits because its letters sit in rows 0-6 and row 7 is blank; its ninth
// row only joins box-drawing characters to the cell below, which an 8x8 cell cannot do anyway.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "fontgen/psf1_font.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "chart_fontgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: chart_fontgen FONT.psf.gz OUTPUT.cpp");
  const std::string font_path = argv[1];
  const veldrix::fontgen::Psf1Load load =
      veldrix::fontgen::LoadCp437Psf1(font_path, "default8x9.psf.gz");
  if (!load.font) return Fail(load.error);
  const veldrix::fontgen::Psf1Font& font = *load.font;
  if (font.rows < 8) return Fail(font_path + " has glyphs of fewer than 8 rows");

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
      std::snprintf(hex, sizeof hex, "0x%02X", font.Row(code, row));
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
