// expat, loaded when the first .xlsx or .ods file is read rather than at start-up.
#pragma once

#include <expat.h>

namespace veldrix::platform::host {

inline constexpr const char* kExpatLibraryName = "libexpat.so.1";

// The functions of expat the spreadsheet readers call.
struct ExpatLibrary {
  decltype(&XML_ParserCreateNS) parser_create_ns;
  decltype(&XML_ParserFree) parser_free;
  decltype(&XML_SetUserData) set_user_data;
  decltype(&XML_SetElementHandler) set_element_handler;
  decltype(&XML_SetCharacterDataHandler) set_character_data_handler;
  decltype(&XML_SetStartDoctypeDeclHandler) set_start_doctype_decl_handler;
  decltype(&XML_SetEntityDeclHandler) set_entity_decl_handler;
  decltype(&XML_SetParamEntityParsing) set_param_entity_parsing;
  decltype(&XML_Parse) parse;
  decltype(&XML_StopParser) stop_parser;
  decltype(&XML_GetErrorCode) get_error_code;
  decltype(&XML_ErrorString) error_string;
  decltype(&XML_GetCurrentLineNumber) get_current_line_number;
};

// The library of that name, loaded on its first request; nullptr when it cannot be loaded.
// Loaded libraries stay loaded for the rest of the run.
const ExpatLibrary* Expat(const char* library_name = kExpatLibraryName);

}  // namespace veldrix::platform::host
