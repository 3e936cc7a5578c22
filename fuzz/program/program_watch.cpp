/*
 * Tells whether a set of folders changed since it was last asked, through Linux inotify. The
 * constructor puts a watch on each folder, and Changed drains the queued events and names the
 * place of the first. A watch does not reach into subfolders, so those must be listed themselves.
 * If one watch cannot be set, fd_ is left at -1 and every call reports the whole list as changed.
 */
#include "program/program_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace veldrix::fuzz {

namespace {

constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM |
                              IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

FolderWatch::FolderWatch(const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders)
    all_ += (all_.empty() ? "" : ", ") + folder.string();
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  for (const std::filesystem::path& folder : folders) {
    const int watch = inotify_add_watch(fd_, folder.c_str(), kChanges | IN_ONLYDIR);
    if (watch < 0) {
      close(fd_);
      fd_ = -1;
      return;
    }
    folders_[watch] = folder.string();
  }
}

FolderWatch::~FolderWatch() {
  if (fd_ >= 0) close(fd_);
}

std::optional<std::string> FolderWatch::Changed() {
  if (fd_ < 0) return all_;
  std::optional<std::string> first;
  alignas(inotify_event) std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t got = read(fd_, buffer.data(), buffer.size());
    if (got <= 0) break;  // EAGAIN: all read
    for (ssize_t at = 0; at < got;) {
      inotify_event event;
      std::memcpy(&event, buffer.data() + at, sizeof event);
      // Only the first event is named, but reading goes on: events left in the queue would be
      // blamed on the next run.
      if (!first) {
        const auto folder = folders_.find(event.wd);
        if (event.mask & IN_Q_OVERFLOW || folder == folders_.end()) {
          first = all_;
        } else {
          first = folder->second;
          if (event.len > 0)
            first = (std::filesystem::path(folder->second) / (buffer.data() + at + sizeof event))
                        .string();
        }
      }
      at += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
  return first;
}

}  // namespace veldrix::fuzz
