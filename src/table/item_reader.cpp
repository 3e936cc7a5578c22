/*
 * Cuts a byte stream into items, numbers and lines through one fixed buffer. The reading methods
 * look at a byte with Peek and consume it with Advance, which must follow a Peek that gave a byte.
 * PeekSlow refills the buffer and decides where the input ends; from then on Peek keeps giving -1.
 */
#include "table/item_reader.h"

#include <algorithm>

#include "table/numeric_value.h"

namespace veldrix::table {

namespace {

bool IsBlank(int c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(int c) {
  return c == '\r' || c == '\n';
}

}  // namespace

int ItemReader::PeekSlow() {
  if (ended_) return -1;
  if (position_ == filled_) {
    if (total_read_ >= kMaxFileBytes) {
      // One byte more tells a file that ends at the bound from one that goes on.
      uint8_t probe = 0;
      if (source_.Read(&probe, 1) > 0) file_too_big_ = true;
      ended_ = true;
      return -1;
    }
    // The smaller size keeps the total from passing kMaxFileBytes in the last refill.
    filled_ = source_.Read(buffer_.data(), std::min(buffer_.size(), kMaxFileBytes - total_read_));
    position_ = 0;
    total_read_ += filled_;
    if (filled_ == 0) {
      ended_ = true;
      return -1;
    }
  }
  const int c = buffer_[position_];
  if (c == kCtrlZ) {
    ended_ = true;
    return -1;
  }
  return c;
}

void ItemReader::SkipWhile(const char* skipped) {
  bool table[256] = {};
  for (const char* p = skipped; *p != '\0'; ++p) table[static_cast<uint8_t>(*p)] = true;
  while (Peek() >= 0) {
    while (position_ < filled_ && table[buffer_[position_]]) ++position_;
    // A byte left in the buffer is one not to skip, Ctrl+Z included; otherwise the buffer ran out
    // and Peek refills it.
    if (position_ < filled_) return;
  }
}

std::string ItemReader::LimitMessage() const {
  if (file_too_big_) return FileTooLargeMessage();
  if (item_too_long_) return ItemTooLongMessage();
  return {};
}

bool ItemReader::AtEnd() {
  return Peek() < 0;
}

bool ItemReader::SkipLineEnd() {
  const int c = Peek();
  if (c == '\n') {
    Advance();
    return true;
  }
  if (c == '\r') {
    Advance();
    // This Peek may refill, so a CR LF split between two buffers still counts as one line end.
    if (Peek() == '\n') Advance();
    return true;
  }
  return false;
}

void ItemReader::SkipBlanks() {
  while (IsBlank(Peek())) Advance();
}

std::string ItemReader::ReadQuoted() {
  std::string text;
  for (int c = Peek(); c >= 0 && c != '"'; c = Peek()) {
    // Past the length bound Keep drops the character, but Advance still runs, so the next item
    // starts in the right place.
    Keep(text, c);
    Advance();
  }
  if (Peek() == '"') Advance();
  return text;
}

std::string ItemReader::ReadBare(bool blank_ends) {
  std::string text;
  for (int c = Peek(); c >= 0 && c != ',' && !IsLineEnd(c); c = Peek()) {
    if (blank_ends && IsBlank(c)) break;
    Keep(text, c);
    Advance();
  }
  return text;
}

void ItemReader::SkipSeparator(bool skip_blanks) {
  if (skip_blanks) SkipBlanks();
  if (Peek() == ',') {
    Advance();
  } else {
    // At most one separator goes, so "a,,b" gives "a", an empty item and "b".
    SkipLineEnd();
  }
}

bool ItemReader::StartItem() {
  SkipBlanks();
  if (!AtEnd()) return true;
  read_past_end_ = true;
  return false;
}

std::string ItemReader::ReadItem() {
  if (!StartItem()) return {};
  if (Peek() == '"') {
    Advance();
    std::string text = ReadQuoted();
    SkipSeparator(true);
    return text;
  }
  std::string text = ReadBare(false);
  while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) text.pop_back();
  SkipSeparator(false);
  return text;
}

int32_t ItemReader::ReadNumberItem() {
  if (!StartItem()) return 0;
  std::string text;
  if (Peek() == '"') {
    Advance();
    text = ReadQuoted();
  } else {
    // With "12 34" this stops after 12; SkipSeparator then takes the blank alone, and 34 is the
    // next item.
    text = ReadBare(true);
  }
  SkipSeparator(true);
  return RoundToInt32(NumericValue(text));
}

std::string ItemReader::ReadLine() {
  if (AtEnd()) {
    read_past_end_ = true;
    return {};
  }
  std::string text;
  for (int c = Peek(); c >= 0 && !IsLineEnd(c); c = Peek()) {
    Keep(text, c);
    Advance();
  }
  SkipLineEnd();
  return text;
}

std::string WithoutEnds(std::string_view text) {
  // Below two characters, size() - 2 would wrap round to a huge count.
  if (text.size() < 2) return {};
  return std::string(text.substr(1, text.size() - 2));
}

}  // namespace veldrix::table
