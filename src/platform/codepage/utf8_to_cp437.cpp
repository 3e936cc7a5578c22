#include "platform/codepage/utf8_to_cp437.h"

#include <iconv.h>
#include <locale.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>

#include "platform/codepage/cp437.h"

namespace veldrix::platform {

namespace {

// Unicode to code, for the codes 128-255 (built once from the glyph table).
const std::map<char32_t, uint8_t>& UpperHalf() {
  static const std::map<char32_t, uint8_t> table = [] {
    std::map<char32_t, uint8_t> map;
    for (int code = 128; code < 256; ++code) {
      map.emplace(Cp437ToUnicode(static_cast<uint8_t>(code)), static_cast<uint8_t>(code));
    }
    return map;
  }();
  return table;
}

// Windows-1252 bytes 0x80-0x9F (0xA0-0xFF are Latin-1's, the same code points); 0 where the
// code page defines no character.
constexpr std::array<char32_t, 32> kWindows1252Low = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

char32_t Windows1252(uint8_t byte) {
  return byte < 0xA0 ? kWindows1252Low[byte - 0x80] : byte;
}

// One UTF-8 sequence from text[at]; the code point and its length, or length 0 when the bytes
// there are not valid UTF-8 (overlong forms and surrogates included).
struct Decoded {
  char32_t code = 0;
  size_t length = 0;
};

Decoded DecodeAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    least = 0x10000;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return {};
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// glibc's transliteration of one character into code page 437. Its tables for accented
// letters (ã as a) come with the locale, and the C locale has none, so the conversion runs in
// C.UTF-8 whatever the program's locale is. "?" when there is no form.
std::string TransliteratedUncached(char32_t code) {
  static const locale_t kUtf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  const locale_t previous = kUtf8Locale != locale_t{} ? uselocale(kUtf8Locale) : locale_t{};
  std::string result = "?";
  const iconv_t convert = iconv_open("CP437//TRANSLIT", "UTF-8");
  if (convert != reinterpret_cast<iconv_t>(-1)) {
    std::string in;
    AppendUtf8(in, code);
    std::array<char, 32> out{};
    char* in_at = in.data();
    size_t in_left = in.size();
    char* out_at = out.data();
    size_t out_left = out.size();
    if (iconv(convert, &in_at, &in_left, &out_at, &out_left) != static_cast<size_t>(-1) &&
        in_left == 0 && out_at != out.data()) {
      result.assign(out.data(), out_at);
    }
    iconv_close(convert);
  }
  if (previous != locale_t{}) uselocale(previous);
  return result;
}

const std::string& Transliterated(char32_t code) {
  thread_local std::map<char32_t, std::string> cache;
  auto found = cache.find(code);
  if (found == cache.end()) found = cache.emplace(code, TransliteratedUncached(code)).first;
  return found->second;
}

}  // namespace

Cp437Conversion ConvertToCp437(std::string_view text) {
  return ConvertToCp437(text, TextEncoding::kUtf8);
}

Cp437Conversion ConvertToCp437(std::string_view text, TextEncoding encoding) {
  Cp437Conversion result;
  result.text.reserve(text.size());
  std::string original;
  size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<uint8_t>(text[at]);
    char32_t code = lead;
    if (lead < 0x80) {
      ++at;
    } else if (encoding == TextEncoding::kCp437) {
      // Already the stored form.
      result.text += static_cast<char>(lead);
      AppendUtf8(original, Cp437ToUnicode(lead));
      ++at;
      continue;
    } else if (const Decoded decoded =
                   encoding == TextEncoding::kUtf8 ? DecodeAt(text, at) : Decoded{};
               decoded.length != 0) {
      code = decoded.code;
      at += decoded.length;
    } else {
      code = Windows1252(lead);
      ++at;
    }
    // A byte no character set defines (U+FFFD once decoded) is named as "?" too.
    AppendUtf8(original, code == 0 || code == 0xFFFD ? U'?' : code);
    if (code < 0x80 && (code != 0 || lead == 0)) {
      result.text += static_cast<char>(code);
      continue;
    }
    const auto found = UpperHalf().find(code);
    if (found != UpperHalf().end()) {
      result.text += static_cast<char>(found->second);
      continue;
    }
    result.replaced = true;
    result.text += code == 0 || (code >= 0x80 && code < 0xA0) ? "?" : Transliterated(code);
  }
  if (result.replaced) result.original = std::move(original);
  return result;
}

std::optional<TextEncoding> TextEncodingNamed(std::string_view name) {
  std::string lower;
  for (const char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::kUtf8;
  if (lower == "cp437") return TextEncoding::kCp437;
  if (lower == "cp1252") return TextEncoding::kCp1252;
  return std::nullopt;
}

namespace {

// The first byte at or after `at` that is not ASCII, or the end; eight bytes a step, so that a
// file of plain ASCII (most tables) costs a fraction of a byte-by-byte look.
size_t NextNonAscii(std::string_view bytes, size_t at) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  while (at + sizeof(uint64_t) <= bytes.size()) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    if ((word & kHighBits) != 0) break;
    at += sizeof word;
  }
  while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) < 0x80) ++at;
  return at;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (size_t at = NextNonAscii(bytes, 0); at < bytes.size(); at = NextNonAscii(bytes, at)) {
    const Decoded decoded = DecodeAt(bytes, at);
    if (decoded.length == 0) return false;
    at += decoded.length;
  }
  return true;
}

TextEncoding DetectTextEncoding(std::string_view bytes, TextEncoding undecided) {
  size_t sequences = 0;
  size_t stray = 0;
  for (size_t at = NextNonAscii(bytes, 0); at < bytes.size(); at = NextNonAscii(bytes, at)) {
    if (const Decoded decoded = DecodeAt(bytes, at); decoded.length != 0) {
      ++sequences;
      at += decoded.length;
    } else {
      ++stray;
      ++at;
    }
  }
  if (stray == 0 || sequences > stray) return TextEncoding::kUtf8;

  const auto byte_at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const auto is_letter = [](uint8_t b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); };
  const auto is_line = [](uint8_t b) { return b >= 0xB0 && b <= 0xDF; };
  size_t cp437 = 0;
  size_t cp1252 = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t b = byte_at(i);
    if (b < 0x80) continue;
    if (i > 0 && is_letter(byte_at(i - 1))) {
      const bool letter_after = i + 1 < bytes.size() && is_letter(byte_at(i + 1));
      // Windows-1252's apostrophe inside a word (Lyon\x92s): code page 437's Æ never stands
      // between small letters.
      if (b == 0x92) {
        if (letter_after && byte_at(i - 1) >= 'a' && byte_at(i + 1) >= 'a') ++cp1252;
        continue;
      }
      // Windows-1252's … ” ™ end words, as code page 437's à ö Ö seldom do: only inside a word
      // are they letters.
      const bool ends_words = b == 0x85 || b == 0x94 || b == 0x99;
      if ((b <= 0x9A && (!ends_words || letter_after)) || (b >= 0xA0 && b <= 0xA5)) {
        ++cp437;
        continue;
      }
      if (b >= 0xC0 && b != 0xD7 && b != 0xF7 && b != 0xE1 && b != 0xFD) {
        ++cp1252;
        continue;
      }
    }
    const bool in_run = is_line(b) && ((i > 0 && is_line(byte_at(i - 1))) ||
                                       (i + 1 < bytes.size() && is_line(byte_at(i + 1))));
    const bool undefined_in_1252 = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    if (in_run || undefined_in_1252) ++cp437;
  }
  if (cp437 > cp1252) return TextEncoding::kCp437;
  if (cp1252 > cp437) return TextEncoding::kCp1252;
  return undecided;
}

namespace {

// Written once at start-up, before any file is read; read by every reader afterwards.
std::optional<TextEncoding>& Choice() {
  static std::optional<TextEncoding> choice;
  return choice;
}

}  // namespace

void SetTextEncodingChoice(std::optional<TextEncoding> choice) {
  Choice() = choice;
}

TextEncoding FileTextEncoding(std::string_view bytes, TextEncoding undecided) {
  if (Choice()) return *Choice();
  return DetectTextEncoding(bytes, undecided);
}

std::string DecodeToUtf8(std::string_view text, TextEncoding encoding) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++at;
      continue;
    }
    if (encoding == TextEncoding::kCp437) {
      AppendUtf8(out, Cp437ToUnicode(lead));
      ++at;
      continue;
    }
    if (encoding == TextEncoding::kUtf8) {
      if (const Decoded decoded = DecodeAt(text, at); decoded.length != 0) {
        out.append(text.substr(at, decoded.length));
        at += decoded.length;
        continue;
      }
    }
    const char32_t code = Windows1252(lead);
    AppendUtf8(out, code == 0 ? U'\uFFFD' : code);
    ++at;
  }
  return out;
}

std::string Utf8ToCp437(std::string_view text) {
  return ConvertToCp437(text).text;
}

std::string Cp437NameToUtf8(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto code = static_cast<uint8_t>(ch);
    if (code < 0x80) {
      out += ch;
    } else {
      out += Cp437ToUtf8(code);
    }
  }
  return out;
}

}  // namespace veldrix::platform
