// Which folder is the program's home, the folder whose tables V, S and D list and where the
// Save Table dialog writes.
#pragma once

#include <optional>
#include <string>

namespace veldrix::shell {

// What the self check found.
struct HomeSearch {
  bool in_current_folder = false;  // the program file is in the current folder
  // Else the folder that holds it: the program's own folder when it was started by a path
  // (run/veldrix2), otherwise the PATH entry that holds it, as PATH writes it.
  std::optional<std::string> path_folder;
  bool path_folder_writable = false;        // the user can write into that folder
  std::optional<std::string> veldrix_home;  // VELDRIX_HOME, when set and not empty
};

// The home folder ("" = the current folder), or nothing when the program file was found
// nowhere (the self check then refuses to start, VELDRIX_HOME or not). VELDRIX_HOME wins in
// every other case; a program found only on PATH in a folder the user cannot write to is an
// installed one, whose home is the folder it was started in.
std::optional<std::string> ChooseHomeDirectory(const HomeSearch& search);

// Whether the user may write into folder: the system allows it and the folder's permission
// bits give the user write permission (so a folder made read-only counts as one, for the
// superuser too).
bool FolderWritableByUser(const std::string& folder);

}  // namespace veldrix::shell
