// A test seam outside the program: preloaded (LD_PRELOAD), it holds the program inside the
// flush of a temporary file it is writing (a name starting ".veldrix-save-"), or in its close
// where the file is not flushed (a chart picture), so that a test can send a signal while the
// write is in progress, before the rename. Once there it writes the program's pid into the
// file named by VELDRIX_TEST_PAUSED_PID (written whole, then renamed into place) and waits for
// a signal for ever. Every other fsync and close goes through.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsTemporaryFile(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  const ssize_t length = readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  const char* slash = std::strrchr(target, '/');
  const char* name = slash != nullptr ? slash + 1 : target;
  return std::strncmp(name, ".veldrix-save-", 14) == 0;
}

void SayPaused() {
  const char* path = std::getenv("VELDRIX_TEST_PAUSED_PID");
  if (path == nullptr) return;
  const std::string partial = std::string(path) + ".partial";
  if (FILE* out = std::fopen(partial.c_str(), "w")) {
    std::fprintf(out, "%d\n", static_cast<int>(getpid()));
    std::fclose(out);
    std::rename(partial.c_str(), path);
  }
}

void HoldIfTemporary(int fd) {
  if (!IsTemporaryFile(fd)) return;
  SayPaused();
  for (;;) pause();
}

}  // namespace

extern "C" int close(int fd) {
  HoldIfTemporary(fd);
  using Close = int (*)(int);
  static const auto real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "close"));
  return real != nullptr ? real(fd) : -1;
}

extern "C" int fsync(int fd) {
  HoldIfTemporary(fd);
  using Fsync = int (*)(int);
  static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  return real != nullptr ? real(fd) : 0;
}
