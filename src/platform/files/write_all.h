// Writing every byte to a descriptor: the one loop the terminal, the files and the command
// line's output share.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/failure/result.h"

namespace veldrix::platform {

// Writes all of `bytes` to `fd`: again after a signal, and while a non-blocking descriptor is
// full it waits (never spins) until it drains. The error is the system's error number, ENOSPC
// when the descriptor took nothing. Calls only write and poll, so a signal handler may use it.
Result<void, int> WriteAll(int fd, std::span<const uint8_t> bytes);
Result<void, int> WriteAll(int fd, std::string_view bytes);

}  // namespace veldrix::platform
