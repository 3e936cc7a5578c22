// The bounds every reader and writer of tables keeps, in the program and on the command line
// alike, so that what one of them takes the others take too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/utf8_to_cp437.h"

namespace veldrix::table {

// The longest cell, item or line: the longest string the PC program could hold.
inline constexpr size_t kMaxItemBytes = 32767;
// The longest item a reader takes from a file before it is stored: what a stored item of
// kMaxItemBytes characters can be written as (at most four bytes of UTF-8 a character). What
// is stored is then checked with ItemFitsBound.
inline constexpr size_t kMaxReadItemBytes = 4 * kMaxItemBytes;
// The largest table file of any kind. No table comes near it; a device or an endless stream
// picked by mistake ends here.
inline constexpr size_t kMaxTableFileBytes = 16u << 20;
// The largest value a chart can draw: the charts count in 32-bit integers.
inline constexpr double kMaxChartValue = 2147483647.0;

// Whether an item as stored (code page 437, one byte a character, after any transliteration)
// keeps the item bound. Every reader and writer checks what it stores, not what it was given.
inline bool ItemFitsBound(std::string_view stored) {
  return stored.size() <= kMaxItemBytes;
}

// The same for UTF-8 text that has not been stored yet: whether it keeps the bound once it is
// code page 437, transliteration included (each "⅕" becomes " 1/5"). ASCII is its own form.
inline bool TextFitsBound(std::string_view utf8) {
  bool ascii = true;
  for (const char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return ItemFitsBound(utf8);
  return ItemFitsBound(platform::ConvertToCp437(utf8).text);
}

inline std::string FileTooLargeMessage() {
  return "The file is larger than " + std::to_string(kMaxTableFileBytes >> 20) + " MiB.";
}
inline std::string ItemTooLongMessage() {
  return "An item is longer than " + std::to_string(kMaxItemBytes) + " characters.";
}

}  // namespace veldrix::table
