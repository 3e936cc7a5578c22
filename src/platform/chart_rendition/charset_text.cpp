#include "platform/chart_rendition/charset_text.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <string>

#include "platform/chart_rendition/quadrant_blocks.h"
#include "platform/codepage/cp437_stand_ins.h"
#include "platform/codepage/utf8_to_cp437.h"
#include "platform/picture/tile_looks.h"

namespace veldrix::platform::terminal {

namespace {

// The length of the UTF-8 character that begins with `lead` (1 for a stray byte).
size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The ASCII character of a tile or of a quadrant block, '\0' for any other character.
char ShapeStandIn(std::string_view character) {
  for (int tile = 1; tile <= kTileCount; ++tile)
    if (TileLook(tile).glyph == character) return TileLook(tile).ascii;
  for (int bits = 1; bits < 16; ++bits)
    if (kQuadrantBlocks[bits] == character) return QuadrantStandIn(bits);
  return '\0';
}

std::string Capability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace

LineDrawing LineDrawingOf(std::string_view term) {
  LineDrawing line_set;
  int error = 0;
  if (setupterm(std::string(term).c_str(), -1, &error) != OK) return line_set;
  const std::string pairs = Capability("acsc");
  line_set.enter = Capability("smacs");
  line_set.leave = Capability("rmacs");
  if (!line_set.enter.empty() && !line_set.leave.empty()) {
    // acsc pairs each letter of the VT100 set with the character that shows it here.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
      const auto letter = static_cast<unsigned char>(pairs[i]);
      if (letter < line_set.letters.size()) line_set.letters.set(letter);
    }
  }
  del_curterm(cur_term);
  return line_set;
}

std::string TextInCharset(std::string_view utf8, const OutputCharset& set,
                          const LineDrawing& line_set) {
  if (set.utf8()) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  bool in_line_set = false;  // the line-in_line_set set is on
  auto put = [&](std::string_view bytes, bool line_drawing) {
    if (line_drawing != in_line_set) out += line_drawing ? line_set.enter : line_set.leave;
    in_line_set = line_drawing;
    out += bytes;
  };
  size_t at = 0;
  while (at < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const size_t length = std::min(CharacterLength(lead), utf8.size() - at);
    const std::string_view character = utf8.substr(at, length);
    at += length;
    if (lead < 0x80) {
      put(character, false);
      continue;
    }
    if (const char shape = ShapeStandIn(character); shape != '\0') {
      put(std::string_view(&shape, 1), false);
      continue;
    }
    const std::string cp437 = Utf8ToCp437(character);
    const auto code = static_cast<uint8_t>(cp437.empty() ? '?' : cp437[0]);
    const ScreenGlyph glyph = GlyphOnScreen(code, set, line_set.letters);
    if (glyph.line_drawing) {
      const char letter = static_cast<char>(glyph.character);
      put(std::string_view(&letter, 1), true);
    } else {
      put(set.Bytes(code), false);
    }
  }
  if (in_line_set) out += line_set.leave;
  return out;
}

}  // namespace veldrix::platform::terminal
