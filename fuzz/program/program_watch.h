// Changes to a set of folders, told by the kernel (inotify): whether a run changed anything
// there costs one read, where listing the folders and looking at each entry cost dozens of
// system calls a run. Every way the program can change an entry of a watched folder (create,
// write, change its mode or times, rename, link, remove) is an event; a write through a shared
// memory mapping is not, and the program makes none.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veldrix::fuzz {

class FolderWatch {
 public:
  explicit FolderWatch(const std::vector<std::filesystem::path>& folders);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // The first entry changed since the last call, and all events so far dropped; nothing when
  // there was none. Without a watch (the kernel refused one) every call says the folders
  // themselves may have changed, so that the caller looks.
  std::optional<std::string> Changed();

 private:
  int fd_ = -1;
  std::map<int, std::string> folders_;  // by watch descriptor
  std::string all_;                     // the folders, for a change that names none
};

}  // namespace veldrix::fuzz
