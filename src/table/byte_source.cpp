#include "table/byte_source.h"

#include <algorithm>
#include <cstring>

namespace veldrix::table {

std::string_view WholeBytes(ByteSource& source, size_t limit, std::string& copy) {
  if (const std::optional<std::string_view> whole = source.Whole()) return *whole;
  copy.clear();
  uint8_t buffer[65536];
  while (copy.size() <= limit) {
    const size_t got = source.Read(buffer, std::min(sizeof buffer, limit + 1 - copy.size()));
    if (got == 0) break;
    copy.append(reinterpret_cast<const char*>(buffer), got);
  }
  return copy;
}

size_t MemoryByteSource::Read(uint8_t* buffer, size_t capacity) {
  // position_ never passes the size, so this cannot wrap below zero.
  const size_t count = std::min(capacity, bytes_.size() - position_);
  if (count > 0) std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  return count;
}

size_t ViewByteSource::Read(uint8_t* buffer, size_t capacity) {
  const size_t count = std::min(capacity, bytes_.size() - position_);
  if (count > 0) std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  return count;
}

}  // namespace veldrix::table
