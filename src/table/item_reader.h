// Sequential reading of the text files the table comes from: comma-separated items and whole
// lines, mixed freely on one stream.
//
// A line end is CR, LF or CR LF, and separates items just as a comma does. Character 26
// (Ctrl+Z) ends the file. An item that begins with a double quote runs to the next double quote
// (commas, blanks and line ends included); after it, blanks and one comma or line end are
// consumed. Any other item runs to the next comma or line end (which is consumed) and loses its
// trailing blanks. Blanks and tabs before an item are skipped.
//
// Bounds, so that no file can exhaust memory or time: an item or line keeps at most
// kMaxItemBytes characters (the rest of it is read and dropped, so the items after it stay in
// step), and after kMaxFileBytes bytes the file counts as ended.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/byte_source.h"

namespace veldrix::table {

class ItemReader {
 public:
  // The longest string the PC program could hold.
  static constexpr size_t kMaxItemBytes = 32767;
  // Far beyond any table file; a device or endless stream picked by mistake ends here.
  static constexpr size_t kMaxFileBytes = 16u << 20;

  explicit ItemReader(ByteSource& source) : source_(source) {}

  // One text item. At the end of the file it gives an empty text and notes read_past_end():
  // a file cut short after a comma must not pass for one whose last cell is empty.
  std::string ReadItem();
  // One number item: like a text item, but a blank also ends it. Gives the text's NumericValue
  // (0 when it is not a number) rounded to the nearest integer, halves to even, saturated.
  int32_t ReadNumberItem();
  // One whole line without its line end. At the end of the file: empty, read_past_end().
  std::string ReadLine();

  // Nothing left to read (the file's end, a Ctrl+Z, or the size bound reached).
  bool AtEnd();
  // Some read was asked for after the file had already ended.
  bool read_past_end() const { return read_past_end_; }

 private:
  int Peek();  // next byte, or -1 at the end
  void Advance() { ++position_; }
  // Consumes a line end if one stands here; true when it did.
  bool SkipLineEnd();
  void SkipBlanks();
  // The quoted part of an item, the opening quote already consumed.
  std::string ReadQuoted();
  // Text to the next comma or line end (or, with blank_ends, blank); the ending character is
  // left in place.
  std::string ReadBare(bool blank_ends);
  // After an item: blanks (when skip_blanks), then one comma or line end.
  void SkipSeparator(bool skip_blanks);
  // The start of every item: blanks skipped; false (and the end noted) when nothing is left.
  bool StartItem();

  ByteSource& source_;
  std::array<uint8_t, 4096> buffer_{};
  size_t position_ = 0;
  size_t filled_ = 0;
  size_t total_read_ = 0;
  bool ended_ = false;
  bool read_past_end_ = false;
};

// A value line without its first and last characters (its quotes); empty when too short.
std::string WithoutEnds(std::string_view text);

}  // namespace veldrix::table
