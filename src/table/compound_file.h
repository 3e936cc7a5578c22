// The compound file that holds an .xls workbook (and an encrypted .xlsx): a small file system
// of sectors in one file. Read here only as far as the .xls reader needs beside libfreexl: the
// names of its streams, and one stream's bytes, every chain followed within the file's bounds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/result.h"

namespace veldrix::table {

// Whether the bytes begin with the compound file's signature.
bool IsCompoundFile(std::string_view bytes);

class CompoundFile {
 public:
  // Fails when the header or the directory is broken.
  static platform::Result<CompoundFile> Open(std::string_view bytes);

  // The names of its streams (ASCII names; others as '?'), in directory order.
  const std::vector<std::string>& stream_names() const { return names_; }
  bool HasStream(std::string_view name) const;
  // The stream's bytes; nothing when there is no such stream or its chain is broken.
  std::optional<std::string> Stream(std::string_view name) const;

 private:
  struct Entry {
    std::string name;
    uint32_t start = 0;
    uint64_t size = 0;
  };
  explicit CompoundFile(std::string_view bytes) : bytes_(bytes) {}
  std::optional<std::string> Chain(uint32_t start, uint64_t size, bool mini) const;
  std::string_view Sector(uint32_t index) const;

  std::string_view bytes_;
  unsigned sector_shift_ = 9;
  unsigned mini_shift_ = 6;
  uint32_t mini_cutoff_ = 4096;
  std::vector<uint32_t> fat_;
  std::vector<uint32_t> mini_fat_;
  std::string mini_stream_;
  std::vector<Entry> streams_;
  std::vector<std::string> names_;
};

}  // namespace veldrix::table
