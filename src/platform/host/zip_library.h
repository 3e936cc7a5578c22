// libzip, loaded when the first .xlsx or .ods file is read rather than at start-up: a run that
// reads no spreadsheet never maps it, and where it is missing only those files fail.
#pragma once

#include <zip.h>

namespace veldrix::platform::host {

inline constexpr const char* kZipLibraryName = "libzip.so.4";

// The functions of libzip the spreadsheet readers call.
struct ZipLibrary {
  decltype(&zip_error_init) error_init;
  decltype(&zip_error_fini) error_fini;
  decltype(&zip_error_code_zip) error_code_zip;
  decltype(&zip_error_strerror) error_strerror;
  decltype(&zip_source_buffer_create) source_buffer_create;
  decltype(&zip_source_free) source_free;
  decltype(&zip_open_from_source) open_from_source;
  decltype(&zip_discard) discard;
  decltype(&zip_get_num_entries) get_num_entries;
  decltype(&zip_get_name) get_name;
  decltype(&zip_name_locate) name_locate;
  decltype(&zip_stat_index) stat_index;
  decltype(&zip_fopen_index) fopen_index;
  decltype(&zip_fread) fread;
  decltype(&zip_fclose) fclose;
  decltype(&zip_file_get_error) file_get_error;
};

// The library of that name, loaded on its first request; nullptr when it cannot be loaded.
// Loaded libraries stay loaded for the rest of the run.
const ZipLibrary* Zip(const char* library_name = kZipLibraryName);

}  // namespace veldrix::platform::host
