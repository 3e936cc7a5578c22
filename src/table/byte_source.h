// Where the file readers take their bytes from. Files are read whole before a reader sees them
// (console::ReadToEnd), so that a read error refuses the file instead of ending it early: the
// readers only ever read bytes held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace veldrix::table {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `capacity` bytes into `buffer`. 0 means the end of the bytes.
  virtual size_t Read(uint8_t* buffer, size_t capacity) = 0;
};

// Over bytes held in memory (a copy is kept).
class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(uint8_t* buffer, size_t capacity) override;

 private:
  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace veldrix::table
