// Writing a command's output file safely, through platform::AtomicFile: a failure leaves an
// existing file as it was, a link of that name is replaced rather than followed, and no file
// gains permission bits (a replaced file keeps its own, without setuid, setgid or sticky; a new
// one gets 0666 less the umask).
#pragma once

#include <optional>
#include <span>
#include <string>

namespace veldrix::app {

// An error message for the user, or nothing on success.
std::optional<std::string> WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace veldrix::app
