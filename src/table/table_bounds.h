// The bounds every reader and writer of tables keeps, in the program and on the command line
// alike, so that what one of them takes the others take too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/codepage/utf8_to_cp437.h"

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
// The largest sheet the spreadsheet readers (.xlsx, .ods, .xls) take, as its used area: rows and
// columns are counted where the file places its cells (repeated and skipped ones counted, never
// expanded), so a sheet styled to its last row costs nothing. A chart draws at most 12 x 12,
// picked from the sheet; a used area beyond these is data of another kind, and refusing it keeps
// the memory a hostile file can ask for to a few tens of MiB.
inline constexpr int kMaxSheetRows = 100000;
inline constexpr int kMaxSheetColumns = 16384;  // the widest sheet the formats hold
inline constexpr size_t kMaxSheetCells = 1u << 20;
// The text of all a sheet's cells together: one shared string may stand in many cells.
inline constexpr size_t kMaxSheetTextBytes = kMaxTableFileBytes;
// The most entries a workbook's archive may hold. A workbook needs about ten, and two or three
// more for each sheet; an archive of thousands is not a workbook, and its directory alone would
// cost the archive library tens of MiB.
inline constexpr size_t kMaxArchiveEntries = 1000;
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
