#include "table_dialogs/table_readers.h"

#include <string>

#include "console/glyph_text.h"
#include "console/screen_types.h"
#include "console/sound.h"
#include "console/video.h"
#include "table/csv_import.h"
#include "table/dif_import.h"
#include "table/sylk_import.h"
#include "table/table_file.h"
#include "table/table_read.h"
#include "table_dialogs/continue_prompt.h"
#include "table_dialogs/import_messages.h"

namespace veldrix::table {

namespace {

using console::Colour;

constexpr console::Attribute kMessageColours{Colour::kYellow, Colour::kBlack};
constexpr console::Attribute kFrameColours{Colour::kCyan, Colour::kBlack};

// The opening steps all readers share: the messages around the reading, then the result made
// the table's.
template <typename Parse>
TableRead ReadWithMessages(console::Console& console, TableState& state, Parse parse) {
  console::SetColours(console, kMessageColours);
  ShowReading(console, state.ActiveFileName);
  TableRead read = parse();
  ShowAnalyzing(console, state.ActiveFileName);
  ApplyTableRead(state, read);
  return read;
}

// The closing steps of the table file's and CSV's reader.
void EndTableFile(console::Console& console, const TableRead& read) {
  if (!read.accepted()) {
    console::SetColours(console, kFrameColours);
    console::Locate(console, {11, 33});
    console::Print(console, console::Repeat(32, console::glyph::kDoubleHorizontal) +
                                console::GlyphString(console::glyph::kDoubleBottomRight));
    console::SetColours(console, kMessageColours);
    console::Locate(console, {19, 47});
    console::Print(console, "Cannot use this data file.");
    ShowReason(console, read.reason);
    console::BEEP(console);
    ContinuePrompt(console, 17, 46);
    return;
  }
  ShowNotes(console, read.notes);
  ContinuePrompt(console, 22, 27);
  console::ClearScreen(console);
}

// The closing steps of the spreadsheet imports.
void EndImport(console::Console& console, const TableRead& read, std::string_view refusal) {
  if (read.verdict == ReadVerdict::kNotThisKind) {
    console::Locate(console, {19, 26});
    console::Print(console, "This is not a SYLK file.");
    ShowReason(console, read.reason);
    console::BEEP(console);
  } else if (!read.accepted()) {
    ShowRefusalBox(console, refusal);
    ShowReason(console, read.reason);
  } else {
    ShowNotes(console, read.notes);
  }
  ContinuePrompt(console, 22, 28);
}

constexpr std::string_view kSylkRefusal = "  This SYLK file does not match  ";
constexpr std::string_view kDifRefusal = "  This DIF file does not match   ";

}  // namespace

void ReadTableFile(console::Console& console, TableState& state, ByteSource& source) {
  EndTableFile(console, ReadWithMessages(console, state, [&] { return ParseTableFile(source); }));
}

void ImportSylk(console::Console& console, TableState& state, ByteSource& source) {
  EndImport(console, ReadWithMessages(console, state, [&] { return ParseSylk(source); }),
            kSylkRefusal);
}

void ImportDif(console::Console& console, TableState& state, ByteSource& source) {
  EndImport(console, ReadWithMessages(console, state, [&] { return ParseDif(source); }),
            kDifRefusal);
}

void ImportCsv(console::Console& console, TableState& state, std::string_view bytes) {
  EndTableFile(console, ReadWithMessages(console, state, [&] { return CsvTableRead(bytes); }));
}

void RefuseTableFile(console::Console& console, TableState& state, TableFileKind kind,
                     std::string_view reason) {
  const auto refused = [&] {
    TableRead read;
    read.reason = std::string(reason);
    return read;
  };
  const TableRead read = ReadWithMessages(console, state, refused);
  switch (kind) {
    case TableFileKind::kSylk:
      EndImport(console, read, kSylkRefusal);
      return;
    case TableFileKind::kDif:
      EndImport(console, read, kDifRefusal);
      return;
    case TableFileKind::kTable:
    case TableFileKind::kCsv:
      break;
  }
  EndTableFile(console, read);
}

}  // namespace veldrix::table
