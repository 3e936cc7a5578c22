// Turning the system's errno values into the disk services' result codes.
#pragma once

#include <string>
#include <string_view>

namespace veldrix::console::disk_internal {

enum class Transfer { kNone, kRead, kWrite };

// The result code for a failed system call; transfer says which device error an I/O fault is.
int ResultForErrno(int error, Transfer transfer = Transfer::kNone);

// A name or pattern as the callers pass it, cut at its first character 0.
std::string_view CutAtTerminator(std::string_view text);

}  // namespace veldrix::console::disk_internal
