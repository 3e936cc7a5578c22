/*
 * Answers questions about the process itself: its environment variables and the bare name of its
 * executable, taken from the kernel's link or else from argv0_.
 */
#include "platform/terminal/process_system.h"

#include <unistd.h>

#include <cstdlib>

namespace veldrix::platform::terminal {

std::string BaseName(const std::string& path) {
  // Trailing slashes are skipped first: for "/usr/bin/" end is 7 and start 5, giving "bin". A path
  // of slashes alone gives "/".
  size_t end = path.find_last_not_of('/');
  if (end == std::string::npos) return path.empty() ? std::string() : std::string("/");
  size_t start = path.find_last_of('/', end);
  start = start == std::string::npos ? 0 : start + 1;
  return path.substr(start, end - start + 1);
}

std::optional<std::string> ProcessSystem::GetEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string ProcessSystem::ProgramFileName() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) {
    // readlink adds no terminating zero, so the length comes from n.
    std::string path(buffer, static_cast<size_t>(n));
    // The file was replaced while running (a rebuild): the link says so after the name.
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
    return BaseName(path);
  }
  return BaseName(argv0_);
}

}  // namespace veldrix::platform::terminal
