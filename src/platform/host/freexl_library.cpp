#include "platform/host/freexl_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::host {

namespace {

std::optional<FreexlLibrary> Open(const char* library_name) {
  void* handle = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  FreexlLibrary f{};
  const bool ok = LoadSymbol(handle, "freexl_open", f.open) &&
                  LoadSymbol(handle, "freexl_close", f.close) &&
                  LoadSymbol(handle, "freexl_get_info", f.get_info) &&
                  LoadSymbol(handle, "freexl_get_worksheet_name", f.get_worksheet_name) &&
                  LoadSymbol(handle, "freexl_select_active_worksheet", f.select_active_worksheet) &&
                  LoadSymbol(handle, "freexl_worksheet_dimensions", f.worksheet_dimensions) &&
                  LoadSymbol(handle, "freexl_get_cell_value", f.get_cell_value);
  if (!ok) {
    dlclose(handle);
    return std::nullopt;
  }
  return f;
}

}  // namespace

const FreexlLibrary* Freexl(const char* library_name) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<FreexlLibrary>> loaded;
  std::lock_guard lock(mutex);
  auto [it, inserted] = loaded.try_emplace(library_name);
  if (inserted) it->second = Open(library_name);
  return it->second ? &*it->second : nullptr;
}

}  // namespace veldrix::platform::host
