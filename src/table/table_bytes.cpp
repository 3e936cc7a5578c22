/*
 * Reads a table file whole under one size bound, and judges separately, from bytes already in
 * memory, whether they are text.
 */
#include "table/table_bytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "console/disk.h"
#include "table/table_bounds.h"

namespace veldrix::table {

platform::Result<std::string> ReadTableBytes(int fd, std::string_view name) {
  struct stat info {};
  // A pipe usually reports size 0 and passes here, so the length is checked again after reading.
  if (::fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) > kMaxTableFileBytes) {
    return platform::Unexpected(platform::Failure{FileTooLargeMessage()});
  }
  platform::Result<std::string, console::DiskError> contents =
      console::ReadToEnd(fd, name, kMaxTableFileBytes);
  if (!contents) {
    const int error = contents.error().system_error;
    return platform::Unexpected(
        platform::Failure{std::string("could not be read: ") + std::strerror(error), error});
  }
  if (contents->size() > kMaxTableFileBytes) {
    return platform::Unexpected(platform::Failure{FileTooLargeMessage()});
  }
  return std::move(contents).value();
}

bool HoldsBinaryData(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, 64u << 10);
  if (head.find('\0') != std::string_view::npos) return true;
  size_t not_text = 0;
  for (const char ch : head) {
    const auto byte = static_cast<uint8_t>(ch);
    const bool control =
        byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' && byte != 0x1A;
    // Bytes from 0x80 up count as text. In a head of 100 bytes, 25 control codes pass (100 is not
    // more than 100) and 26 do not; empty input gives 0 > 0 and counts as text.
    if (control || byte == 0x7F) ++not_text;
  }
  // "Mostly": more than a quarter. A text file has next to none.
  return not_text * 4 > head.size();
}

}  // namespace veldrix::table
