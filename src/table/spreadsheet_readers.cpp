#include "table/spreadsheet_readers.h"

#include <optional>

#include "platform/host/zip_library.h"
#include "table/compound_file.h"
#include "table/ods_reader.h"
#include "table/xls_reader.h"
#include "table/xlsx_reader.h"
#include "table/zip_entries.h"

namespace veldrix::table {

namespace {

constexpr std::string_view kOdsMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// An .ods file's first entry is its mimetype, stored uncompressed at the very start, so that
// the kind shows without libzip: the local header (30 bytes), the name, the text.
bool OdsMimeTypeFirst(std::string_view bytes) {
  constexpr std::string_view kName = "mimetype";
  if (bytes.size() < 30 + kName.size() + kOdsMimeType.size()) return false;
  if (bytes.substr(0, 4) != "PK\x03\x04") return false;
  return bytes.substr(30, kName.size()) == kName &&
         bytes.substr(30 + kName.size(), kOdsMimeType.size()) == kOdsMimeType;
}

std::optional<SpreadsheetKind> ZipKind(std::string_view bytes) {
  if (OdsMimeTypeFirst(bytes)) return SpreadsheetKind::kOds;
  if (ZipDirectoryNames(bytes, "xl/workbook.xml")) return SpreadsheetKind::kXlsx;
  // A mimetype entry elsewhere, written by a tool that does not put it first.
  if (platform::host::Zip() == nullptr) return std::nullopt;
  platform::Result<ZipEntries> archive = ZipEntries::Open(bytes, "ZIP");
  if (!archive) return std::nullopt;
  const std::optional<uint64_t> mimetype = archive->Find("mimetype");
  if (!mimetype) return std::nullopt;
  platform::Result<std::string> text = archive->ReadWhole(*mimetype);
  if (text && *text == kOdsMimeType) return SpreadsheetKind::kOds;
  return std::nullopt;
}

}  // namespace

std::optional<SpreadsheetKind> SpreadsheetKindOf(std::string_view bytes) {
  if (bytes.substr(0, 4) == "PK\x03\x04") return ZipKind(bytes);
  // Every compound file is taken for a workbook: an encrypted .xlsx is one too, and is
  // refused as encrypted by the .xls reader rather than read as something else.
  if (IsCompoundFile(bytes)) return SpreadsheetKind::kXls;
  return std::nullopt;
}

platform::Result<Sheet> ReadSpreadsheet(SpreadsheetKind kind, std::string_view bytes,
                                        const SheetChoice& sheet) {
  switch (kind) {
    case SpreadsheetKind::kXlsx:
      return ReadXlsx(bytes, sheet);
    case SpreadsheetKind::kOds:
      return ReadOds(bytes, sheet);
    case SpreadsheetKind::kXls:
      break;
  }
  return ReadXls(bytes, sheet);
}

}  // namespace veldrix::table
