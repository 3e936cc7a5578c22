// Where the file readers take their bytes from. Files are read whole before a reader sees them
// (console::ReadToEnd), so that a read error refuses the file instead of ending it early: the
// readers only ever read bytes held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace veldrix::table {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `capacity` bytes into `buffer`. 0 means the end of the bytes.
  virtual size_t Read(uint8_t* buffer, size_t capacity) = 0;
  // All the bytes at once, for a source that holds them in memory (and has not been read yet);
  // nothing for a stream.
  virtual std::optional<std::string_view> Whole() const { return std::nullopt; }
};

// The source's bytes whole, up to one byte past `limit` (so that a bound can be told): a
// source already in memory is viewed, not copied; a stream is read into `copy`.
std::string_view WholeBytes(ByteSource& source, size_t limit, std::string& copy);

// Over bytes held in memory (a copy is kept).
class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(uint8_t* buffer, size_t capacity) override;
  std::optional<std::string_view> Whole() const override {
    if (position_ != 0) return std::nullopt;
    return std::string_view(bytes_);
  }

 private:
  std::string bytes_;
  size_t position_ = 0;
};

// Over bytes that outlive it (no copy).
class ViewByteSource final : public ByteSource {
 public:
  explicit ViewByteSource(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(uint8_t* buffer, size_t capacity) override;
  std::optional<std::string_view> Whole() const override {
    if (position_ != 0) return std::nullopt;
    return bytes_;
  }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
};

}  // namespace veldrix::table
