#include "table/table_bytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "table/byte_source.h"
#include "table/table_bounds.h"

namespace veldrix::table {

TableBytes ReadTableBytes(int fd) {
  TableBytes result;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) > kMaxTableFileBytes) {
    result.error = FileTooLargeMessage();
    return result;
  }
  DescriptorByteSource source(fd);
  uint8_t buffer[65536];
  for (;;) {
    const size_t got = source.Read(buffer, sizeof buffer);
    if (got == 0) break;
    result.bytes.append(reinterpret_cast<const char*>(buffer), got);
    if (result.bytes.size() > kMaxTableFileBytes) {
      result.bytes.clear();
      result.error = FileTooLargeMessage();
      break;
    }
  }
  return result;
}

bool HoldsBinaryData(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, 64u << 10);
  if (head.find('\0') != std::string_view::npos) return true;
  size_t not_text = 0;
  for (const char ch : head) {
    const auto byte = static_cast<uint8_t>(ch);
    const bool control =
        byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' && byte != 0x1A;
    if (control || byte == 0x7F) ++not_text;
  }
  // "Mostly": more than a quarter. A text file has next to none.
  return not_text * 4 > head.size();
}

}  // namespace veldrix::table
