// A failing disk for the tests, loaded with LD_PRELOAD: reads of the file named by
// VELDRIX_EIO_FILE give its first VELDRIX_EIO_AFTER bytes and then fail with EIO, as a bad
// sector part way through a file does. Every other read goes through untouched. The file is
// known by its device and inode, so any name or link that opens it counts.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

typedef ssize_t (*ReadFunction)(int, void*, size_t);

static int IsFailingFile(int fd) {
  const char* path = getenv("VELDRIX_EIO_FILE");
  struct stat target;
  struct stat opened;
  if (path == NULL || stat(path, &target) != 0 || fstat(fd, &opened) != 0) return 0;
  return target.st_dev == opened.st_dev && target.st_ino == opened.st_ino;
}

// How many bytes of count may still be read at fd's position; -1 when none (the read fails).
static ssize_t Allowed(int fd, size_t count) {
  const char* after = getenv("VELDRIX_EIO_AFTER");
  const off_t limit = after != NULL ? (off_t)atoll(after) : 0;
  const off_t at = lseek(fd, 0, SEEK_CUR);
  if (at < 0 || at >= limit) return -1;
  return (ssize_t)((off_t)count < limit - at ? (off_t)count : limit - at);
}

ssize_t read(int fd, void* buffer, size_t count) {
  static ReadFunction real_read;
  if (real_read == NULL) real_read = (ReadFunction)dlsym(RTLD_NEXT, "read");
  if (IsFailingFile(fd)) {
    const ssize_t allowed = Allowed(fd, count);
    if (allowed < 0) {
      errno = EIO;
      return -1;
    }
    count = (size_t)allowed;
  }
  return real_read(fd, buffer, count);
}

// What a program built with _FORTIFY_SOURCE calls in place of read.
ssize_t __read_chk(int fd, void* buffer, size_t count, size_t buffer_size) {
  (void)buffer_size;
  return read(fd, buffer, count);
}
