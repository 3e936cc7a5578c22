#include "platform/host/process_system.h"

#include <unistd.h>

#include <cstdlib>

namespace veldrix::platform::host {

std::string BaseName(const std::string& path) {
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

namespace {

constexpr std::string_view kDeleted = " (deleted)";

// The executable's path as the kernel names it; empty when it cannot be read.
std::string ExecutablePath() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

}  // namespace

std::string ProcessSystem::ProgramFileName() {
  std::string path = ExecutablePath();
  if (path.empty()) return BaseName(argv0_);
  // The file was replaced while running (a rebuild): the link says so after the name.
  if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
  return BaseName(path);
}

std::optional<std::string> ProcessSystem::ProgramFolder() {
  // A shell runs a name without a slash from PATH, where the self check looks for it.
  if (argv0_.find('/') == std::string::npos) return std::nullopt;
  const std::string path = ExecutablePath();
  if (path.empty() || path.ends_with(kDeleted) || access(path.c_str(), F_OK) != 0) {
    return std::nullopt;
  }
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return std::nullopt;
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace veldrix::platform::host
