#include "app/output_file.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/atomic_file.h"

namespace veldrix::app {

std::optional<std::string> WriteOutputFile(const std::string& path,
                                           std::span<const uint8_t> bytes) {
  if (path.empty()) return std::string("no output file given");
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
    return path + ": is a folder";
  }
  if (const auto failed = platform::WriteFileAtomically(path, bytes)) {
    return path + ": " + std::strerror(failed->error);
  }
  return std::nullopt;
}

}  // namespace veldrix::app
