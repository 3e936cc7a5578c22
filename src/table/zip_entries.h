// A workbook's ZIP archive (.xlsx, .ods) opened from its bytes through libzip, its entries read
// within bounds: no more than kMaxArchiveEntries entries, and no entry inflated past
// kMaxTableFileBytes, counted as it is read (the sizes the archive states are not trusted).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure/result.h"

namespace veldrix::table {

// Whether the bytes are a ZIP archive holding an entry of that name, told from the archive's
// central directory without opening it (for telling kinds apart where libzip is missing).
bool ZipDirectoryNames(std::string_view bytes, std::string_view name);

class ZipEntries {
 public:
  // `kind` names the file kind in messages (".xlsx").
  static platform::Result<ZipEntries> Open(std::string_view bytes, std::string kind);
  ZipEntries(ZipEntries&& other) noexcept;
  ZipEntries& operator=(ZipEntries&&) = delete;
  ZipEntries(const ZipEntries&) = delete;
  ~ZipEntries();

  // The index of the entry of that name; nothing when the archive has none.
  std::optional<uint64_t> Find(std::string_view name) const;

  // Reads the entry in pieces of a few KiB, handing each to `piece`, which may stop the
  // reading by returning false. Refused when it inflates past the bound, is encrypted or
  // broken.
  using PieceSink = std::function<platform::Result<bool>(std::string_view piece)>;
  platform::Result<void> Read(uint64_t index, const PieceSink& piece) const;

  // The whole entry (small ones: the mimetype, a manifest).
  platform::Result<std::string> ReadWhole(uint64_t index) const;

 private:
  ZipEntries(void* archive, std::string kind);
  void* archive_;  // zip_t
  std::string kind_;
};

}  // namespace veldrix::table
