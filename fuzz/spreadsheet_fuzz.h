// The body the spreadsheet readers' fuzz targets share. An input is either a whole file (it
// begins with the ZIP or compound file signature), or, for the ZIP formats, the text of the
// archive's parts split at lines "=====": the archive is then made here, so that the search
// reaches the XML readers rather than stopping at the archive's checksums. A reader must
// return (never crash, hang or read outside its buffers) and a sheet it gives keeps the bounds.
#pragma once

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "table/spreadsheet_readers.h"
#include "table/table_bounds.h"

namespace veldrix::fuzz {

// A ZIP archive holding each part under the name of its place.
inline std::string ArchiveOfParts(std::string_view input, const std::vector<std::string>& names) {
  std::vector<std::string_view> parts;
  constexpr std::string_view kSplit = "\n=====\n";
  while (parts.size() + 1 < names.size()) {
    const size_t at = input.find(kSplit);
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at));
    input.remove_prefix(at + kSplit.size());
  }
  parts.push_back(input);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (archive == nullptr) std::abort();
  zip_source_keep(source);
  for (size_t i = 0; i < parts.size(); ++i) {
    zip_source_t* part = zip_source_buffer(archive, parts[i].data(), parts[i].size(), 0);
    const zip_int64_t index = zip_file_add(archive, names[i].c_str(), part, 0);
    // Kept as they are: the search then sees its own bytes in the archive it reads.
    if (index >= 0)
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) != 0) std::abort();
  std::string bytes;
  if (zip_source_open(source) == 0) {
    char buffer[4096];
    zip_int64_t got;
    while ((got = zip_source_read(source, buffer, sizeof buffer)) > 0) {
      bytes.append(buffer, static_cast<size_t>(got));
    }
    zip_source_close(source);
  }
  zip_source_free(source);
  return bytes;
}

inline int ReadOneSpreadsheet(table::SpreadsheetKind kind, const std::vector<std::string>& parts,
                              const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool whole = input.substr(0, 4) == "PK\x03\x04" ||
                     input.substr(0, 4) == std::string_view("\xD0\xCF\x11\xE0", 4);
  const std::string bytes =
      whole || parts.empty() ? std::string(input) : ArchiveOfParts(input, parts);
  (void)table::SpreadsheetKindOf(bytes);
  // Every other sheet choice takes the same paths as one of these.
  for (const table::SheetChoice& choice : {table::SheetChoice(), table::SheetChoice("2")}) {
    const auto sheet = table::ReadSpreadsheet(kind, bytes, choice);
    if (!sheet) {
      if (sheet.error().why.empty()) std::abort();
      continue;
    }
    if (sheet->rows() < 0 || sheet->rows() > table::kMaxSheetRows || sheet->columns() < 0 ||
        sheet->columns() > table::kMaxSheetColumns ||
        static_cast<size_t>(sheet->rows()) * static_cast<size_t>(sheet->columns()) >
            table::kMaxSheetCells) {
      std::abort();
    }
    // The used area ends in a cell that holds something, in its last row and last column.
    if (sheet->rows() > 0) {
      bool last_row = false, last_column = false;
      for (int c = 0; c < sheet->columns(); ++c) {
        last_row |= sheet->At(sheet->rows() - 1, c).kind != table::SheetCellKind::kEmpty;
      }
      for (int r = 0; r < sheet->rows(); ++r) {
        last_column |= sheet->At(r, sheet->columns() - 1).kind != table::SheetCellKind::kEmpty;
      }
      if (!last_row || !last_column) std::abort();
    }
  }
  return 0;
}

}  // namespace veldrix::fuzz
