// The process's environment and its own program file name.
#pragma once

#include <string>

#include "platform/platform.h"

namespace veldrix::platform::host {

// The last part of a path ("/usr/bin/veldrix2" -> "veldrix2").
std::string BaseName(const std::string& path);

class ProcessSystem final : public System {
 public:
  // argv0: the program's argv[0], used when /proc/self/exe cannot be read.
  explicit ProcessSystem(std::string argv0) : argv0_(std::move(argv0)) {}
  std::optional<std::string> GetEnv(const std::string& name) override;
  std::string ProgramFileName() override;
  std::optional<std::string> ProgramFolder() override;

 private:
  std::string argv0_;
};

}  // namespace veldrix::platform::host
