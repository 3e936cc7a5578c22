// The characters the terminal can show: its locale's character set, taken once when the screen
// opens (VELDRIX_CHARSET=utf-8|ascii overrides it).
//
// In UTF-8 every code page 437 glyph is shown as itself. In any other set a glyph is shown as
// itself where the set holds it in one byte (Latin-1 holds é, £, °, ...; "C" holds ASCII only),
// else through the terminal's line-drawing set where the glyph has a counterpart there and the
// terminal has it (box lines, the shade, the block), else as its ASCII stand-in
// (platform/codepage/cp437_stand_ins.h): always one cell for one cell.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veldrix::platform::terminal {

// What VELDRIX_CHARSET asks for.
enum class CharsetChoice { kLocale, kUtf8, kAscii };
// "utf-8" (or "utf8"), "ascii"; anything else, or nothing, follows the locale.
CharsetChoice CharsetChoiceFrom(std::string_view setting);

class OutputCharset {
 public:
  static OutputCharset Utf8();
  static OutputCharset Ascii();
  // A set by the name nl_langinfo(CODESET) gives ("ISO-8859-1", "ANSI_X3.4-1968", ...); iconv
  // says which glyphs it holds. A set iconv does not know is taken as ASCII.
  static OutputCharset Named(std::string_view codeset);

  bool utf8() const { return utf8_; }
  // Whether the set shows this code page 437 glyph as itself, in one cell.
  bool Holds(uint8_t code) const { return utf8_ || byte_[code] != '\0'; }
  // The bytes that show a code page 437 glyph in one cell when written straight to the
  // terminal, outside curses: the glyph in the set, else its ASCII stand-in.
  std::string Bytes(uint8_t code) const;
  // The code page 437 code of a byte 0x80-0xFF that the terminal sends in a set other than
  // UTF-8 (a typed é in Latin-1), 0 where the glyph is not in code page 437.
  uint8_t CodeForByte(uint8_t byte) const;

 private:
  bool utf8_ = false;
  std::array<char, 256> byte_{};  // the set's byte for each code; '\0' where it has none
};

// Sets the character type of the locale and says which set the terminal is written in (the
// full screen and a command's chart alike). Only the character type is taken from the
// environment: the number format must stay "C", the program writes and reads numbers in its own
// files. An environment that names no locale at all gets UTF-8, as terminals today have; one
// that names a locale this system lacks gets UTF-8 when the name says so, else ASCII, which every
// set holds. Nothing when kUtf8 is asked for and no UTF-8 locale is there.
std::optional<OutputCharset> ChooseCharset(CharsetChoice choice);

// The letters of the VT100 line-drawing set that the terminal has (terminfo's acsc).
using LineDrawingSet = std::bitset<128>;

// How the screen draws one code page 437 glyph: a character of the locale's set, or a letter
// drawn in the terminal's line-drawing set.
struct ScreenGlyph {
  char32_t character = U' ';
  bool line_drawing = false;
  bool operator==(const ScreenGlyph&) const = default;
};
ScreenGlyph GlyphOnScreen(uint8_t code, const OutputCharset& set, const LineDrawingSet& lines);

}  // namespace veldrix::platform::terminal
