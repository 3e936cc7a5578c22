#include "shell/startup_home.h"

#include <sys/stat.h>
#include <unistd.h>

namespace veldrix::shell {

std::optional<std::string> ChooseHomeDirectory(const HomeSearch& search) {
  if (!search.in_current_folder && !search.path_folder) return std::nullopt;
  if (search.veldrix_home) return *search.veldrix_home;
  if (search.in_current_folder) return std::string();
  if (!search.path_folder_writable) return std::string();
  return *search.path_folder;
}

bool FolderWritableByUser(const std::string& folder) {
  const std::string path = folder.empty() ? "." : folder;
  if (::access(path.c_str(), W_OK) != 0) return false;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  if (info.st_uid == ::geteuid()) return (info.st_mode & S_IWUSR) != 0;
  if (info.st_gid == ::getegid()) return (info.st_mode & S_IWGRP) != 0;
  // Other groups of the user are not looked at: the system's own check above covers them.
  return (info.st_mode & (S_IWOTH | S_IWGRP)) != 0;
}

}  // namespace veldrix::shell
