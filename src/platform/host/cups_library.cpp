/*
 * Opens the CUPS client library at run time and hands out a table of its functions. Cups keeps one
 * map entry for a library name, under a mutex, and fills it through Open on the first request for
 * that name. A failed load stays as an empty entry, so later requests get nullptr without another
 * dlopen.
 */
#include "platform/host/cups_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::host {

namespace {

std::optional<CupsLibrary> Open(const char* library_name) {
  void* handle = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  CupsLibrary c{};
  const bool ok = LoadSymbol(handle, "cupsGetNamedDest", c.get_named_dest) &&
                  LoadSymbol(handle, "cupsGetOption", c.get_option) &&
                  LoadSymbol(handle, "cupsFreeDests", c.free_dests) &&
                  LoadSymbol(handle, "cupsAddOption", c.add_option) &&
                  LoadSymbol(handle, "cupsFreeOptions", c.free_options) &&
                  LoadSymbol(handle, "cupsCreateJob", c.create_job) &&
                  LoadSymbol(handle, "cupsStartDocument", c.start_document) &&
                  LoadSymbol(handle, "cupsWriteRequestData", c.write_request_data) &&
                  LoadSymbol(handle, "cupsFinishDocument", c.finish_document) &&
                  LoadSymbol(handle, "cupsCancelJob2", c.cancel_job);
  // One missing symbol refuses the whole table, so callers can use its pointers without null
  // checks.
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
  auto [it, inserted] = loaded.try_emplace(library_name);
  if (inserted) it->second = Open(library_name);
  // Inserting into a std::map moves no existing entry, so the pointer stays valid after the lock
  // is released.
  return it->second ? &*it->second : nullptr;
}

}  // namespace veldrix::platform::host
