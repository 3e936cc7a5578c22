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
// kMaxReadItemBytes bytes (the most a storable item can be written in; what is stored is
// checked again, in characters, with ItemFitsBound), and after kMaxFileBytes bytes the file counts
// as ended. Neither cuts anything in silence: item_too_long() and file_too_big() say that it
// happened, and the readers refuse such a file with LimitMessage().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/byte_source.h"
#include "table/table_bounds.h"

namespace veldrix::table {

class ItemReader {
 public:
  static constexpr size_t kMaxReadBytes = table::kMaxReadItemBytes;
  static constexpr size_t kMaxFileBytes = kMaxTableFileBytes;

  explicit ItemReader(ByteSource& source) : source_(source) {}

  // One text item. At the end of the file it gives an empty text and notes read_past_end():
  // a file cut short after a comma must not pass for one whose last cell is empty.
  std::string ReadItem();
  // One number item: like a text item, but a blank also ends it. Gives the text's NumericValue
  // (0 when it is not a number) rounded to the nearest integer, halves to even, saturated.
  int32_t ReadNumberItem();
  // One whole line without its line end. At the end of the file: empty, read_past_end().
  std::string ReadLine();

  // Skips a run of empty items: blanks, tabs, commas and line ends. For readers to which an
  // empty item means nothing, so that a file of nothing else costs a scan, not an item each.
  void SkipEmptyItems() { SkipWhile(" \t,\r\n"); }
  // Skips a run of empty lines (line ends only), for readers that read lines.
  void SkipEmptyLines() { SkipWhile("\r\n"); }

  // Nothing left to read (the file's end, a Ctrl+Z, or the size bound reached).
  bool AtEnd();
  // Some read was asked for after the file had already ended.
  bool read_past_end() const { return read_past_end_; }
  // Some item or line was longer than kMaxReadItemBytes (and was cut).
  bool item_too_long() const { return item_too_long_; }
  // The file goes on past kMaxFileBytes (and was read as if it ended there).
  bool file_too_big() const { return file_too_big_; }
  // Why a file must be refused for a bound, for the user ("An item is longer than 32767
  // characters."); empty when no bound was reached.
  std::string LimitMessage() const;

 private:
  // The next byte, or -1 at the end.
  int Peek() {
    if (position_ < filled_ && buffer_[position_] != kCtrlZ) return buffer_[position_];
    return PeekSlow();
  }
  int PeekSlow();
  void SkipWhile(const char* skipped);
  void Keep(std::string& text, int c) {
    if (text.size() < kMaxReadBytes) {
      text.push_back(static_cast<char>(c));
    } else {
      item_too_long_ = true;
    }
  }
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
  bool item_too_long_ = false;
  bool file_too_big_ = false;
  static constexpr uint8_t kCtrlZ = 26;
};

// A value line without its first and last characters (its quotes); empty when too short.
std::string WithoutEnds(std::string_view text);

}  // namespace veldrix::table
