/*
 * Hands out bytes held in memory piece by piece, each call continuing where the last one stopped
 * until none are left.
 */
#include "table/byte_source.h"

#include <algorithm>
#include <cstring>

namespace veldrix::table {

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
