// A machine without some libraries, for the tests, loaded with LD_PRELOAD: dlopen of a name
// listed in VELDRIX_MISSING_LIBRARIES (names separated by ':') fails as for a library that is
// not installed. Every other dlopen goes through untouched.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

typedef void* (*DlopenFunction)(const char*, int);

static int IsMissing(const char* name) {
  const char* missing = getenv("VELDRIX_MISSING_LIBRARIES");
  if (name == NULL || missing == NULL) return 0;
  const size_t length = strlen(name);
  for (const char* at = missing; *at != '\0';) {
    const char* end = strchr(at, ':');
    const size_t part = end != NULL ? (size_t)(end - at) : strlen(at);
    if (part == length && strncmp(at, name, length) == 0) return 1;
    if (end == NULL) break;
    at = end + 1;
  }
  return 0;
}

void* dlopen(const char* name, int flags) {
  if (IsMissing(name)) return NULL;
  static DlopenFunction real_dlopen = NULL;
  if (real_dlopen == NULL) real_dlopen = (DlopenFunction)dlsym(RTLD_NEXT, "dlopen");
  return real_dlopen(name, flags);
}
