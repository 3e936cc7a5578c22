// Where a command's output goes, decided from the name before any work is done:
//
//   "-"                         standard output;
//   /dev/stdout, /dev/stderr,   the command's own descriptor, written into as the shell set it
//   /dev/fd/N, /proc/self/fd/N  up (a pipe, a terminal, a file opened with >);
//   a FIFO, a character device  opened and written into, never replaced (/dev/full, a terminal,
//   or a terminal               a FIFO made with mkfifo stays what it is);
//   a folder, a socket or a     refused: nothing is written there;
//   block device
//   a symlink to one of these   the same, through the link (/dev/stdin, a link to /dev/fd/1, to
//                               a FIFO, to /dev/null): the link stays a link; a link to a folder,
//                               a socket, a block device or a file of the kernel's is refused;
//   a regular file, a symlink   written through platform::AtomicFile: a temporary file in the
//   to one or to nothing, or a  same folder renamed over the name, so a failure leaves an old
//   new name                    file as it was; a symlink is replaced as a name, its target never
//                               written; no file gains permission bits.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/failure/result.h"
#include "platform/files/atomic_file.h"

namespace veldrix::app {

enum class OutputKind {
  kDescriptor,   // an open descriptor of ours: standard output, or the one /dev/fd/N names
  kWrittenInto,  // a FIFO or a character device
  kReplaced,     // a file written whole and renamed over the name
};

struct OutputTarget {
  std::string name;  // as the user gave it, for messages
  OutputKind kind = OutputKind::kReplaced;
  int descriptor = -1;  // kDescriptor
};

// Which kind of output the name is; refused (one line for the user, exit 2) for a folder, a
// socket or a block device.
platform::Result<OutputTarget> CheckOutput(const std::string& name);

// Whether the target is a terminal (standard output on one, /dev/tty, a link to a terminal).
bool IsTerminal(const OutputTarget& target);

// Writes the bytes to the target; a failure is one line for the user (exit 1). A replaced file
// is flushed to the disk unless its bytes can be made again (a chart picture).
platform::Result<void> WriteOutput(
    const OutputTarget& target, std::span<const uint8_t> bytes,
    platform::Durability durability = platform::Durability::kFlushed);

}  // namespace veldrix::app
