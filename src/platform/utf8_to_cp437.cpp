#include "platform/utf8_to_cp437.h"

#include <array>
#include <cstdint>
#include <map>

#include "platform/cp437.h"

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

}  // namespace

std::string Utf8ToCp437(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<uint8_t>(text[at]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++at;
      continue;
    }
    const Decoded decoded = DecodeAt(text, at);
    if (decoded.length == 0) {
      out += '?';
      ++at;
      continue;
    }
    const auto found = UpperHalf().find(decoded.code);
    out += found == UpperHalf().end() ? '?' : static_cast<char>(found->second);
    at += decoded.length;
  }
  return out;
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
