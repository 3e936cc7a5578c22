#include "table/zip_entries.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/host/zip_library.h"
#include "table/cell_text.h"
#include "table/table_bounds.h"

namespace veldrix::table {

namespace {

const platform::host::ZipLibrary* Library() {
  return platform::host::Zip();
}

platform::Unexpected<platform::Failure> Refuse(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

uint32_t Le32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}
uint16_t Le16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                               static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The end of central directory record: its offset, found in the last 64 KiB as the format
// places it; nothing when the bytes have none.
std::optional<size_t> EndOfDirectory(std::string_view bytes) {
  constexpr size_t kRecord = 22;
  if (bytes.size() < kRecord) return std::nullopt;
  const size_t lowest = bytes.size() > kRecord + 0xFFFF ? bytes.size() - kRecord - 0xFFFF : 0;
  for (size_t at = bytes.size() - kRecord + 1; at-- > lowest;) {
    if (Le32(bytes, at) == 0x06054b50) return at;
  }
  return std::nullopt;
}

}  // namespace

bool ZipDirectoryNames(std::string_view bytes, std::string_view name) {
  const std::optional<size_t> end = EndOfDirectory(bytes);
  if (!end) return false;
  const size_t entries = Le16(bytes, *end + 10);
  size_t at = Le32(bytes, *end + 16);
  // Every entry the record counts (at most 65535), so that an archive of too many entries is
  // still told for what it is, and refused by its reader with its count.
  for (size_t i = 0; i < entries; ++i) {
    if (at + 46 > bytes.size() || Le32(bytes, at) != 0x02014b50) return false;
    const size_t name_length = Le16(bytes, at + 28);
    const size_t extra = Le16(bytes, at + 30);
    const size_t comment = Le16(bytes, at + 32);
    if (at + 46 + name_length > bytes.size()) return false;
    if (bytes.substr(at + 46, name_length) == name) return true;
    at += 46 + name_length + extra + comment;
  }
  return false;
}

platform::Result<ZipEntries> ZipEntries::Open(std::string_view bytes, std::string kind) {
  // The entry count is read from the archive's own record before libzip reads the directory,
  // which it would hold whole in memory.
  if (const std::optional<size_t> end = EndOfDirectory(bytes)) {
    const size_t entries = std::max(Le16(bytes, *end + 8), Le16(bytes, *end + 10));
    if (entries > kMaxArchiveEntries) {
      return Refuse("the archive holds more than " + std::to_string(kMaxArchiveEntries) +
                    " entries; a workbook holds far fewer");
    }
  }
  const auto* z = Library();
  if (z == nullptr) {
    return Refuse("reading " + kind + " files needs libzip (package libzip4)");
  }
  zip_error_t error;
  z->error_init(&error);
  zip_source_t* source = z->source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    z->error_fini(&error);
    return Refuse("out of memory");
  }
  zip_t* archive = z->open_from_source(source, ZIP_RDONLY, &error);
  if (archive == nullptr) {
    std::string why = std::string("its archive is damaged (") + z->error_strerror(&error) + ")";
    z->error_fini(&error);
    z->source_free(source);
    return Refuse(std::move(why));
  }
  z->error_fini(&error);
  ZipEntries entries(archive, std::move(kind));
  const zip_int64_t count = z->get_num_entries(archive, 0);
  if (count < 0 || static_cast<uint64_t>(count) > kMaxArchiveEntries) {
    return Refuse("the archive holds more than " + std::to_string(kMaxArchiveEntries) +
                  " entries; a workbook holds far fewer");
  }
  return entries;
}

ZipEntries::ZipEntries(void* archive, std::string kind)
    : archive_(archive), kind_(std::move(kind)) {}

ZipEntries::ZipEntries(ZipEntries&& other) noexcept
    : archive_(other.archive_), kind_(std::move(other.kind_)) {
  other.archive_ = nullptr;
}

ZipEntries::~ZipEntries() {
  // Discarding a read-only archive frees it and the source over the caller's bytes.
  if (archive_ != nullptr) Library()->discard(static_cast<zip_t*>(archive_));
}

std::optional<uint64_t> ZipEntries::Find(std::string_view name) const {
  const std::string wanted(name);
  const zip_int64_t index =
      Library()->name_locate(static_cast<zip_t*>(archive_), wanted.c_str(), ZIP_FL_ENC_RAW);
  if (index < 0) return std::nullopt;
  return static_cast<uint64_t>(index);
}

platform::Result<void> ZipEntries::Read(uint64_t index, const PieceSink& piece) const {
  const auto* z = Library();
  auto* archive = static_cast<zip_t*>(archive_);
  const char* raw_name = z->get_name(archive, index, ZIP_FL_ENC_RAW);
  const std::string name = QuotedForMessage(raw_name != nullptr ? raw_name : "?");
  zip_file_t* file = z->fopen_index(archive, index, 0);
  if (file == nullptr) {
    zip_stat_t stat;
    const bool encrypted = z->stat_index(archive, index, 0, &stat) == 0 &&
                           (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
                           stat.encryption_method != ZIP_EM_NONE;
    if (encrypted) return Refuse("it is encrypted");
    return Refuse("the entry " + name + " cannot be read");
  }
  std::array<char, 64 * 1024> buffer;
  uint64_t inflated = 0;
  platform::Result<void> result;
  while (true) {
    const zip_int64_t got = z->fread(file, buffer.data(), buffer.size());
    if (got < 0) {
      result = Refuse("the entry " + name + " is broken (" +
                      z->error_strerror(z->file_get_error(file)) + ")");
      break;
    }
    if (got == 0) break;
    inflated += static_cast<uint64_t>(got);
    if (inflated > kMaxTableFileBytes) {
      result = Refuse("an entry inflates past " + std::to_string(kMaxTableFileBytes >> 20) +
                      " MiB: " + name);
      break;
    }
    platform::Result<bool> more = piece(std::string_view(buffer.data(), static_cast<size_t>(got)));
    if (!more) {
      result = platform::Unexpected(more.error());
      break;
    }
    if (!*more) break;
  }
  z->fclose(file);
  return result;
}

platform::Result<std::string> ZipEntries::ReadWhole(uint64_t index) const {
  std::string whole;
  auto read = Read(index, [&whole](std::string_view piece) -> platform::Result<bool> {
    whole.append(piece);
    return true;
  });
  if (!read) return platform::Unexpected(read.error());
  return whole;
}

}  // namespace veldrix::table
