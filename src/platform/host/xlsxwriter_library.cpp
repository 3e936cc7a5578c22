#include "platform/host/xlsxwriter_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::host {

namespace {

std::optional<XlsxWriterLibrary> Open(const char* library_name) {
  void* handle = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  XlsxWriterLibrary x{};
  const bool ok = LoadSymbol(handle, "workbook_new", x.new_workbook) &&
                  LoadSymbol(handle, "workbook_add_worksheet", x.add_worksheet) &&
                  LoadSymbol(handle, "worksheet_write_number", x.write_number) &&
                  LoadSymbol(handle, "worksheet_write_string", x.write_string) &&
                  LoadSymbol(handle, "workbook_close", x.close) &&
                  LoadSymbol(handle, "lxw_strerror", x.error_text);
  if (!ok) {
    dlclose(handle);
    return std::nullopt;
  }
  return x;
}

}  // namespace

const XlsxWriterLibrary* XlsxWriter(const char* library_name) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<XlsxWriterLibrary>> loaded;
  std::lock_guard lock(mutex);
  auto [it, inserted] = loaded.try_emplace(library_name);
  if (inserted) it->second = Open(library_name);
  return it->second ? &*it->second : nullptr;
}

}  // namespace veldrix::platform::host
