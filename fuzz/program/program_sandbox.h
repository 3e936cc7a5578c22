// Where the whole program runs while it is fuzzed, so that a write anywhere it should not write
// is seen.
//
// Each fuzzing process gets a private mount namespace whose root is a fresh tmpfs. Every folder
// of the real root is bound into it read-only, the folders libFuzzer writes (its corpus, its
// artifacts, the working folder) as they are; the new root itself, /tmp and /veldrix (which
// holds the home and print folders) are on the tmpfs. So every place the program can change is
// either on that tmpfs, where a watch on each of its folders (program_watch.h) tells every
// change, or is libFuzzer's own. Chosen over a preload shim (which a direct system call, or a
// library's own I/O, passes by) and over listing the real file system (far too slow, and other
// processes change it). Without the privileges for a namespace (not root, and no user
// namespaces) the target says so and watches only the folder around the home.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace veldrix::fuzz {

struct Sandbox {
  std::filesystem::path home;      // the program's home folder
  std::filesystem::path print;     // where the folder printer writes its pages
  std::filesystem::path start;     // the working folder libFuzzer gave, returned to after a run
  bool whole_file_system = false;  // false: only the folder around the home is watched
};

// Becomes root of a user namespace when not root already. Must come while the process has one
// thread (LLVMFuzzerInitialize); harmless when it cannot.
void PrepareSandbox();

// Enters the sandbox on the first call (later calls return the same): keep_writable are the
// folders that stay writable at their own paths. Ends the process when no sandbox can be made.
const Sandbox& EnterSandbox(const std::vector<std::string>& keep_writable);

// Every entry of the sandbox's own file system outside the home and print folders, each with its
// type, size, time of change and inode: two listings differ when anything there was created,
// removed, written, renamed or had its mode changed.
std::map<std::string, std::string> ListOutside(const Sandbox& sandbox);

// The folders of that file system outside the home and print folders, its top included.
std::vector<std::filesystem::path> OutsideFolders(const Sandbox& sandbox);

}  // namespace veldrix::fuzz
