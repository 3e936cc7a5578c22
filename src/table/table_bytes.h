// A table file's bytes read whole, within the one file-size bound, and the check that they are
// text at all; the command line and the import screen use both.
#pragma once

#include <string>
#include <string_view>

#include "platform/failure/result.h"

namespace veldrix::table {

// Reads the open file `fd` (not closed) to its end; a file over kMaxTableFileBytes is refused
// (by its size before reading, or when it goes on past the bound), and so is one whose read
// fails part way (EIO from a failing disk, say: the file is refused whole, never taken as ending
// where the failure came; the failure holds the system's error number). `name` is the file's
// name for the disk services' messages.
platform::Result<std::string> ReadTableBytes(int fd, std::string_view name);

inline constexpr std::string_view kBinaryDataRefusal = "not a table file: it holds binary data";

// A NUL byte, or mostly bytes that are text in no encoding the readers take (control codes
// other than tab, line ends, form feed and Ctrl+Z), in the file's first 64 KiB.
bool HoldsBinaryData(std::string_view bytes);

}  // namespace veldrix::table
