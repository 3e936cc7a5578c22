#include "table/byte_source.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace veldrix::table {

size_t FileByteSource::Read(uint8_t* buffer, size_t capacity) {
  if (file_ == nullptr || capacity == 0) return 0;
  return std::fread(buffer, 1, capacity, file_);
}

size_t DescriptorByteSource::Read(uint8_t* buffer, size_t capacity) {
  if (fd_ < 0 || capacity == 0) return 0;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, capacity);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return 0;
  }
}

size_t MemoryByteSource::Read(uint8_t* buffer, size_t capacity) {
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
