#include "platform/host/expat_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::host {

namespace {

std::optional<ExpatLibrary> Open(const char* library_name) {
  void* handle = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  ExpatLibrary x{};
  const bool ok =
      LoadSymbol(handle, "XML_ParserCreateNS", x.parser_create_ns) &&
      LoadSymbol(handle, "XML_ParserFree", x.parser_free) &&
      LoadSymbol(handle, "XML_SetUserData", x.set_user_data) &&
      LoadSymbol(handle, "XML_SetElementHandler", x.set_element_handler) &&
      LoadSymbol(handle, "XML_SetCharacterDataHandler", x.set_character_data_handler) &&
      LoadSymbol(handle, "XML_SetStartDoctypeDeclHandler", x.set_start_doctype_decl_handler) &&
      LoadSymbol(handle, "XML_SetEntityDeclHandler", x.set_entity_decl_handler) &&
      LoadSymbol(handle, "XML_SetParamEntityParsing", x.set_param_entity_parsing) &&
      LoadSymbol(handle, "XML_Parse", x.parse) &&
      LoadSymbol(handle, "XML_StopParser", x.stop_parser) &&
      LoadSymbol(handle, "XML_GetErrorCode", x.get_error_code) &&
      LoadSymbol(handle, "XML_ErrorString", x.error_string) &&
      LoadSymbol(handle, "XML_GetCurrentLineNumber", x.get_current_line_number);
  if (!ok) {
    dlclose(handle);
    return std::nullopt;
  }
  return x;
}

}  // namespace

const ExpatLibrary* Expat(const char* library_name) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<ExpatLibrary>> loaded;
  std::lock_guard lock(mutex);
  auto [it, inserted] = loaded.try_emplace(library_name);
  if (inserted) it->second = Open(library_name);
  return it->second ? &*it->second : nullptr;
}

}  // namespace veldrix::platform::host
