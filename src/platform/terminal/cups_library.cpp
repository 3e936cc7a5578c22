/*
 * Resolves the CUPS functions for printing at run time and keeps one table of pointers for each
 * library name asked for. Cups() looks the name up under a mutex, loads it on the first request
 * and returns nullptr when the library or any function is missing.
 */
#include "platform/terminal/cups_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace veldrix::platform::terminal {

namespace {

template <typename Function>
bool Load(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

std::optional<CupsLibrary> Open(const char* library_name) {
  void* handle = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  CupsLibrary c{};
  const bool ok = Load(handle, "cupsGetNamedDest", c.get_named_dest) &&
                  Load(handle, "cupsGetOption", c.get_option) &&
                  Load(handle, "cupsFreeDests", c.free_dests) &&
                  Load(handle, "cupsAddOption", c.add_option) &&
                  Load(handle, "cupsFreeOptions", c.free_options) &&
                  Load(handle, "cupsCreateJob", c.create_job) &&
                  Load(handle, "cupsStartDocument", c.start_document) &&
                  Load(handle, "cupsWriteRequestData", c.write_request_data) &&
                  Load(handle, "cupsFinishDocument", c.finish_document) &&
                  Load(handle, "cupsCancelJob2", c.cancel_job);
  if (!ok) {
    dlclose(handle);
    return std::nullopt;
  }
  return c;
}

}  // namespace

const CupsLibrary* Cups(const char* library_name) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<CupsLibrary>> loaded;
  std::lock_guard lock(mutex);
  // inserted is true only for a name not seen before, so a failed load stays cached as nullopt and
  // is not tried again.
  auto [it, inserted] = loaded.try_emplace(library_name);
  if (inserted) it->second = Open(library_name);
  // Map nodes do not move, so the pointer outlives later insertions.
  return it->second ? &*it->second : nullptr;
}

}  // namespace veldrix::platform::terminal
