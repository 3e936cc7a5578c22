// Where the file readers take their bytes from: an already opened file, or bytes in memory.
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
  // Reads up to `capacity` bytes into `buffer`. 0 means the end of the file (or a read error,
  // which the readers treat the same way).
  virtual size_t Read(uint8_t* buffer, size_t capacity) = 0;
  // All the bytes at once, for a source that holds them in memory (and has not been read yet);
  // nothing for a stream.
  virtual std::optional<std::string_view> Whole() const { return std::nullopt; }
};

// Over an open stdio stream; does not close it (whoever opened the file closes it).
class FileByteSource final : public ByteSource {
 public:
  explicit FileByteSource(std::FILE* file) : file_(file) {}
  size_t Read(uint8_t* buffer, size_t capacity) override;

 private:
  std::FILE* file_;
};

// Over an open file descriptor; does not close it. Retries reads interrupted by a signal.
class DescriptorByteSource final : public ByteSource {
 public:
  explicit DescriptorByteSource(int fd) : fd_(fd) {}
  size_t Read(uint8_t* buffer, size_t capacity) override;

 private:
  int fd_;
};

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
