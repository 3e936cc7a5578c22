// Makes the window's 8x16 text font: reads a PSF1 console font of 16-row glyphs and writes its
// first 256 glyphs as a C++ source file.
//
// Usage: vga_fontgen FONT.psf.gz OUTPUT.cpp
//
// The font must be in code page 437 order, as the cells are, or the box-drawing characters
// would come out wrong.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "fontgen/psf1_font.h"

namespace {

constexpr int kRows = 16;

int Fail(const std::string& message) {
  std::fprintf(stderr, "vga_fontgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: vga_fontgen FONT.psf.gz OUTPUT.cpp");
  const std::string font_path = argv[1];
  const veldrix::fontgen::Psf1Load load =
      veldrix::fontgen::LoadCp437Psf1(font_path, "default8x16.psf.gz");
  if (!load.font) return Fail(load.error);
  const veldrix::fontgen::Psf1Font& font = *load.font;
  if (font.rows != kRows) return Fail(font_path + " does not have glyphs of 16 rows");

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
      std::snprintf(hex, sizeof hex, "0x%02X", font.Row(code, row));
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
