#include "platform/chart_rendition/output_charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/codepage/cp437.h"
#include "platform/codepage/cp437_stand_ins.h"

namespace veldrix::platform::terminal {

namespace {

std::string Lower(std::string_view text) {
  std::string out;
  for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool NamesUtf8(std::string_view codeset) {
  const std::string name = Lower(codeset);
  return name == "utf-8" || name == "utf8";
}

// The one byte that holds the character in the set, or '\0'. A character the set writes in
// more than one byte (EUC, GB18030) may take two cells, so it counts as missing.
char ByteInSet(iconv_t cd, char32_t character) {
  unsigned char in[4] = {static_cast<unsigned char>(character & 0xFF),
                         static_cast<unsigned char>((character >> 8) & 0xFF),
                         static_cast<unsigned char>((character >> 16) & 0xFF),
                         static_cast<unsigned char>((character >> 24) & 0xFF)};
  char out[8];
  char* in_ptr = reinterpret_cast<char*>(in);
  char* out_ptr = out;
  size_t in_left = sizeof in, out_left = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1)) return '\0';
  char* flush_ptr = out_ptr;
  iconv(cd, nullptr, nullptr, &flush_ptr, &out_left);
  if (flush_ptr - out != 1) return '\0';
  const unsigned char byte = static_cast<unsigned char>(out[0]);
  // A control byte would not show a glyph.
  if (byte < 0x20 || byte == 0x7F) return '\0';
  return out[0];
}

bool UsesUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

bool UseUtf8Locale() {
  if (UsesUtf8()) return true;
  return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && UsesUtf8();
}

// The locale the environment names for characters, "" when it names none.
std::string LocaleName() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool NameSaysUtf8(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos;
}

}  // namespace

std::optional<OutputCharset> ChooseCharset(CharsetChoice choice) {
  if (choice == CharsetChoice::kAscii) {
    std::setlocale(LC_CTYPE, "C");
    return OutputCharset::Ascii();
  }
  if (choice == CharsetChoice::kLocale) {
    const std::string name = LocaleName();
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
      if (UsesUtf8()) return OutputCharset::Utf8();
      if (!name.empty()) return OutputCharset::Named(nl_langinfo(CODESET));
    } else if (!NameSaysUtf8(name)) {
      std::setlocale(LC_CTYPE, "C");
      return OutputCharset::Ascii();
    }
  } else {
    std::setlocale(LC_CTYPE, "");
  }
  if (UseUtf8Locale()) return OutputCharset::Utf8();
  if (choice == CharsetChoice::kUtf8) return std::nullopt;
  std::setlocale(LC_CTYPE, "C");
  return OutputCharset::Ascii();
}

CharsetChoice CharsetChoiceFrom(std::string_view setting) {
  const std::string value = Lower(setting);
  if (NamesUtf8(value)) return CharsetChoice::kUtf8;
  if (value == "ascii") return CharsetChoice::kAscii;
  return CharsetChoice::kLocale;
}

OutputCharset OutputCharset::Utf8() {
  OutputCharset set;
  set.utf8_ = true;
  return set;
}

OutputCharset OutputCharset::Ascii() {
  OutputCharset set;
  for (int code = 0x20; code < 0x7F; ++code)
    set.byte_[static_cast<size_t>(code)] = static_cast<char>(code);
  set.byte_[0] = ' ';  // shown as a blank
  return set;
}

OutputCharset OutputCharset::Named(std::string_view codeset) {
  if (NamesUtf8(codeset)) return Utf8();
  OutputCharset set = Ascii();
  const iconv_t cd = iconv_open(std::string(codeset).c_str(), "UTF-32LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) return set;
  for (int code = 1; code < 256; ++code) {
    const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(code));
    if (glyph >= 0x80) set.byte_[static_cast<size_t>(code)] = ByteInSet(cd, glyph);
  }
  iconv_close(cd);
  return set;
}

std::string OutputCharset::Bytes(uint8_t code) const {
  if (utf8_) return code == 0 ? std::string(" ") : Cp437ToUtf8(code);
  const char byte = byte_[code];
  return std::string(1, byte != '\0' ? byte : StandInFor(code).ascii);
}

uint8_t OutputCharset::CodeForByte(uint8_t byte) const {
  if (utf8_ || byte < 0x80) return 0;
  for (int code = 1; code < 256; ++code)
    if (static_cast<uint8_t>(byte_[static_cast<size_t>(code)]) == byte)
      return static_cast<uint8_t>(code);
  return 0;
}

ScreenGlyph GlyphOnScreen(uint8_t code, const OutputCharset& set, const LineDrawingSet& lines) {
  if (set.Holds(code)) return {code == 0 ? U' ' : Cp437ToUnicode(code), false};
  const Cp437StandIn stand_in = StandInFor(code);
  const auto letter = static_cast<unsigned char>(stand_in.line_drawing);
  if (letter != 0 && letter < lines.size() && lines.test(letter))
    return {static_cast<char32_t>(letter), true};
  return {static_cast<char32_t>(static_cast<unsigned char>(stand_in.ascii)), false};
}

}  // namespace veldrix::platform::terminal
