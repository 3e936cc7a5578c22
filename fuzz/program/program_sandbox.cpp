#include "program/program_sandbox.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

namespace veldrix::fuzz {

namespace fs = std::filesystem;

namespace {

// The new mount API (Linux 5.12); glibc's <sys/mount.h> and <linux/mount.h> clash on Debian 12,
// so the few constants needed are spelled here.
constexpr unsigned kOpenTreeClone = 1;
constexpr unsigned kAtRecursive = 0x8000;
constexpr unsigned kMoveMountFromEmptyPath = 0x4;
constexpr uint64_t kMountAttrReadOnly = 0x1;
struct MountAttr {
  uint64_t attr_set = 0;
  uint64_t attr_clr = 0;
  uint64_t propagation = 0;
  uint64_t userns_fd = 0;
};

// A detached copy of the tree at path, or -1.
int CloneTree(const std::string& path, bool read_only) {
  const int fd = static_cast<int>(
      syscall(SYS_open_tree, AT_FDCWD, path.c_str(), kOpenTreeClone | kAtRecursive | O_CLOEXEC));
  if (fd < 0 || !read_only) return fd;
  MountAttr attr;
  attr.attr_set = kMountAttrReadOnly;
  if (syscall(SYS_mount_setattr, fd, "", AT_EMPTY_PATH | kAtRecursive, &attr, sizeof attr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool Attach(int tree, const std::string& at) {
  const bool done =
      syscall(SYS_move_mount, tree, "", AT_FDCWD, at.c_str(), kMoveMountFromEmptyPath) == 0;
  close(tree);
  return done;
}

bool WriteText(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_program: cannot make the sandbox: %s: %s\n", what.c_str(),
               std::strerror(errno));
  std::exit(1);
}

// Builds the new root at jail (a tmpfs already mounted) and enters it. Returns false, with
// nothing changed yet, when the kernel refuses the first step.
bool EnterPrivateRoot(const std::vector<std::string>& keep_writable) {
  if (unshare(CLONE_NEWNS) != 0) return false;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) Fail("private mounts");
  // Copies of the real trees, taken before /tmp is covered.
  struct Tree {
    std::string path;
    int fd;
  };
  std::vector<Tree> trees;
  std::vector<std::pair<std::string, std::string>> links;
  DIR* root = opendir("/");
  if (root == nullptr) Fail("reading /");
  while (const dirent* entry = readdir(root)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || name == "tmp") continue;
    const std::string path = "/" + name;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      links.emplace_back(path, fs::read_symlink(path).string());
    } else if (S_ISDIR(st.st_mode)) {
      const int fd = CloneTree(path, true);
      if (fd < 0) Fail("copying " + path);
      trees.push_back({path, fd});
    }
  }
  closedir(root);
  std::vector<Tree> writable;
  for (const std::string& path : keep_writable) {
    const int fd = CloneTree(path, false);
    if (fd < 0) Fail("copying " + path);
    writable.push_back({path, fd});
  }
  const std::string jail = "/tmp/jail";
  if (mount("veldrix-fuzz", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV, "mode=755") != 0)
    Fail("mounting a tmpfs");
  if (mkdir(jail.c_str(), 0755) != 0) Fail("making the new root");
  for (const auto& [path, target] : links)
    if (symlink(target.c_str(), (jail + path).c_str()) != 0) Fail("linking " + path);
  for (const Tree& tree : trees) {
    if (mkdir((jail + tree.path).c_str(), 0755) != 0 || !Attach(tree.fd, jail + tree.path))
      Fail("binding " + tree.path);
  }
  fs::create_directories(jail + "/tmp");
  for (const Tree& tree : writable) {
    std::error_code ignored;
    fs::create_directories(jail + tree.path, ignored);  // below /tmp: on the tmpfs
    if (!Attach(tree.fd, jail + tree.path)) Fail("binding " + tree.path);
  }
  if (chroot(jail.c_str()) != 0 || chdir("/") != 0) Fail("entering the new root");
  return true;
}

}  // namespace

void PrepareSandbox() {
  if (geteuid() == 0) return;
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER) != 0) return;
  WriteText("/proc/self/setgroups", "deny");
  WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
  WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

const Sandbox& EnterSandbox(const std::vector<std::string>& keep_writable) {
  static const Sandbox sandbox = [&] {
    Sandbox made;
    made.start = fs::current_path();
    std::vector<std::string> kept = keep_writable;
    kept.push_back(made.start.string());
    for (std::string& path : kept) path = fs::weakly_canonical(path).string();
    fs::path scratch;
    if (EnterPrivateRoot(kept)) {
      made.whole_file_system = true;
      scratch = "/veldrix";
    } else {
      std::fprintf(stderr,
                   "fuzz_program: no private mount namespace (%s): only the folder around "
                   "the home folder is watched\n",
                   std::strerror(errno));
      scratch = fs::temp_directory_path() / ("veldrix-fuzz-program-" + std::to_string(getpid()));
      fs::remove_all(scratch);
    }
    made.home = scratch / "home";
    made.print = scratch / "print";
    fs::create_directories(made.home);
    fs::create_directories(made.print);
    fs::current_path(made.start);
    return made;
  }();
  return sandbox;
}

namespace {

// Visits every entry of the sandbox's own file system outside the home and print folders (a
// mount point stands for itself), each folder's entries after the folder itself.
template <typename Visit>
void WalkOutside(const Sandbox& sandbox, Visit visit) {
  const fs::path top = sandbox.whole_file_system ? fs::path("/") : sandbox.home.parent_path();
  struct stat top_stat {};
  if (lstat(top.c_str(), &top_stat) != 0) return;
  visit(top, top_stat, true);
  std::vector<fs::path> folders = {top};
  while (!folders.empty()) {
    const fs::path folder = folders.back();
    folders.pop_back();
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) continue;
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const fs::path path = folder / name;
      struct stat st {};
      if (lstat(path.c_str(), &st) != 0) continue;
      // What is below a mount point is read-only or libFuzzer's, and its times follow the real
      // file system.
      const bool own = st.st_dev == top_stat.st_dev;
      if (own && S_ISDIR(st.st_mode) && path != sandbox.home && path != sandbox.print)
        folders.push_back(path);
      visit(path, st, own);
    }
    closedir(dir);
  }
}

}  // namespace

std::map<std::string, std::string> ListOutside(const Sandbox& sandbox) {
  std::map<std::string, std::string> listing;
  WalkOutside(sandbox, [&](const fs::path& path, const struct stat& st, bool own) {
    if (path == "/" || path == sandbox.home.parent_path()) return;  // the top: its entries count
    if (!own) {
      listing[path.string()] = "mount";
    } else if (S_ISDIR(st.st_mode)) {
      // A folder is its entries (a folder's own times change with them; the home and print
      // folders' with every run, and the oracle looks inside those).
      listing[path.string()] = std::to_string(st.st_mode) + " " + std::to_string(st.st_ino);
    } else {
      listing[path.string()] = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                               std::to_string(st.st_ino) + " " + std::to_string(st.st_mtim.tv_sec) +
                               "." + std::to_string(st.st_mtim.tv_nsec) + " " +
                               std::to_string(st.st_ctim.tv_nsec);
    }
  });
  return listing;
}

std::vector<fs::path> OutsideFolders(const Sandbox& sandbox) {
  std::vector<fs::path> folders;
  WalkOutside(sandbox, [&](const fs::path& path, const struct stat& st, bool own) {
    if (own && S_ISDIR(st.st_mode) && path != sandbox.home && path != sandbox.print)
      folders.push_back(path);
  });
  return folders;
}

}  // namespace veldrix::fuzz
