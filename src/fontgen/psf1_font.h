// The build-time font generators' reader of PSF1 console fonts (gzip-compressed or plain,
// through zlib). A font must be in code page 437 order: a few landmark codes are checked against
// its Unicode table, so that a font in another code page, or one without a table, is refused.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veldrix::fontgen {

struct Psf1Font {
  int rows = 0;                // bytes per glyph: one byte a row, 8 pixels wide
  std::vector<uint8_t> bytes;  // the whole file, the glyphs from byte 4

  uint8_t Row(int code, int row) const {
    return bytes[4 + static_cast<size_t>(code) * static_cast<size_t>(rows) +
                 static_cast<size_t>(row)];
  }
};

struct Psf1Load {
  std::optional<Psf1Font> font;
  std::string error;  // why there is no font
};

namespace detail {

inline bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes) {
  gzFile file = gzopen(path.c_str(), "rb");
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
inline std::map<int, int> FirstUnicodeOfGlyphs(const std::vector<uint8_t>& bytes, size_t table,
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

}  // namespace detail

// Reads the font at path; suggestion names a font to use instead when this one has no table.
inline Psf1Load LoadCp437Psf1(const std::string& path, const std::string& suggestion) {
  Psf1Load load;
  std::vector<uint8_t> bytes;
  if (!detail::ReadWhole(path, bytes)) {
    load.error = "cannot read the console font " + path +
                 " (on Debian it comes with the console-data package)";
    return load;
  }
  // PSF1 header: magic 0x36 0x04, mode byte, bytes per glyph (= rows, 8 pixels wide).
  if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04) {
    load.error = path + " is not a PSF1 console font";
    return load;
  }
  const int mode = bytes[2];
  const int rows = bytes[3];
  const int glyphs = (mode & 1) ? 512 : 256;
  const size_t table = 4 + static_cast<size_t>(glyphs) * static_cast<size_t>(rows);
  if (bytes.size() < table) {
    load.error = path + " is cut short";
    return load;
  }
  if (!(mode & 2)) {
    load.error = path +
                 " has no Unicode table, so its code page cannot be checked; use a font that "
                 "has one, such as console-data's " +
                 suggestion;
    return load;
  }
  const std::map<int, int> unicode = detail::FirstUnicodeOfGlyphs(bytes, table, glyphs);
  // Code page 437 landmarks: smiling face, C cedilla, light shade, double down and right, and
  // two that other code pages (850 and its kin) put elsewhere: cent sign, alpha.
  const std::pair<int, int> landmarks[] = {{0x01, 0x263A}, {0x80, 0x00C7}, {0xB0, 0x2591},
                                           {0xC9, 0x2554}, {0x9B, 0x00A2}, {0xE0, 0x03B1}};
  for (const auto& [code, expected] : landmarks) {
    auto found = unicode.find(code);
    if (found == unicode.end() || found->second != expected) {
      char message[64];
      std::snprintf(message, sizeof message, " (glyph 0x%02X is not U+%04X)", code, expected);
      load.error = path + " is not in code page 437 order" + message;
      return load;
    }
  }
  load.font = Psf1Font{rows, std::move(bytes)};
  return load;
}

}  // namespace veldrix::fontgen
