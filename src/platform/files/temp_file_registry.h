// The temporary files being written right now, so that a fatal signal can remove them: the
// handler cannot run destructors, but it may call unlinkat() on names kept in fixed storage.
#pragma once

#include <signal.h>

#include <cstddef>

namespace veldrix::platform {

inline constexpr size_t kMaxTempFiles = 8;
inline constexpr size_t kMaxTempNameBytes = 64;

// Records folder_fd/name as a temporary file; false when every slot is taken or the name is too
// long (the file is then written unregistered). Call with the fatal signals blocked, so that a
// handler never sees a slot half filled.
bool RegisterTempFile(int folder_fd, const char* name);
// Forgets folder_fd/name (after it was renamed or removed); also with the signals blocked.
void UnregisterTempFile(int folder_fd, const char* name);
// Removes every registered file. Async-signal-safe: for the fatal-signal handlers.
void RemoveRegisteredTempFiles();

// Blocks every signal for its lifetime, so that a temporary file and its registration come and
// go together.
class SignalBlock {
 public:
  SignalBlock();
  ~SignalBlock();
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace veldrix::platform
