#include "platform/host/zip_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::host {

namespace {

std::optional<ZipLibrary> Open(const char* library_name) {
  void* handle = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  ZipLibrary z{};
  const bool ok = LoadSymbol(handle, "zip_error_init", z.error_init) &&
                  LoadSymbol(handle, "zip_error_fini", z.error_fini) &&
                  LoadSymbol(handle, "zip_error_code_zip", z.error_code_zip) &&
                  LoadSymbol(handle, "zip_error_strerror", z.error_strerror) &&
                  LoadSymbol(handle, "zip_source_buffer_create", z.source_buffer_create) &&
                  LoadSymbol(handle, "zip_source_free", z.source_free) &&
                  LoadSymbol(handle, "zip_open_from_source", z.open_from_source) &&
                  LoadSymbol(handle, "zip_discard", z.discard) &&
                  LoadSymbol(handle, "zip_get_num_entries", z.get_num_entries) &&
                  LoadSymbol(handle, "zip_get_name", z.get_name) &&
                  LoadSymbol(handle, "zip_name_locate", z.name_locate) &&
                  LoadSymbol(handle, "zip_stat_index", z.stat_index) &&
                  LoadSymbol(handle, "zip_fopen_index", z.fopen_index) &&
                  LoadSymbol(handle, "zip_fread", z.fread) &&
                  LoadSymbol(handle, "zip_fclose", z.fclose) &&
                  LoadSymbol(handle, "zip_file_get_error", z.file_get_error);
  if (!ok) {
    dlclose(handle);
    return std::nullopt;
  }
  return z;
}

}  // namespace

const ZipLibrary* Zip(const char* library_name) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<ZipLibrary>> loaded;
  std::lock_guard lock(mutex);
  auto [it, inserted] = loaded.try_emplace(library_name);
  if (inserted) it->second = Open(library_name);
  return it->second ? &*it->second : nullptr;
}

}  // namespace veldrix::platform::host
