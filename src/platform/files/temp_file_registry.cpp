#include "platform/files/temp_file_registry.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace veldrix::platform {

namespace {

struct Slot {
  volatile sig_atomic_t used = 0;
  int folder_fd = -1;
  char name[kMaxTempNameBytes] = {};
};
Slot g_slots[kMaxTempFiles];

}  // namespace

bool RegisterTempFile(int folder_fd, const char* name) {
  const size_t length = std::strlen(name);
  if (length >= kMaxTempNameBytes) return false;
  for (Slot& slot : g_slots) {
    if (slot.used) continue;
    slot.folder_fd = folder_fd;
    std::memcpy(slot.name, name, length + 1);
    slot.used = 1;
    return true;
  }
  return false;
}

void UnregisterTempFile(int folder_fd, const char* name) {
  for (Slot& slot : g_slots) {
    if (slot.used && slot.folder_fd == folder_fd && std::strcmp(slot.name, name) == 0) {
      slot.used = 0;
      return;
    }
  }
}

void RemoveRegisteredTempFiles() {
  for (Slot& slot : g_slots) {
    if (!slot.used) continue;
    unlinkat(slot.folder_fd, slot.name, 0);
    slot.used = 0;
  }
}

SignalBlock::SignalBlock() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &saved_);
}

SignalBlock::~SignalBlock() {
  sigprocmask(SIG_SETMASK, &saved_, nullptr);
}

}  // namespace veldrix::platform
