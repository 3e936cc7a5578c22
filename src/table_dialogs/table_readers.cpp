/*
 * Puts a common screen round the table parsers: messages, the parse, the result applied to the
 * table, then a verdict and a wait for a key. Each entry point hands its parser as a callable to
 * one shared opening step and passes the read it gets back to one of two closing steps, which
 * differ in layout and refusal text. ApplyTableRead has therefore already run when the verdict is
 * drawn, for a refused file too. A file turned away before parsing takes the same path with a
 * ready-made read.
 */
#include "table_dialogs/table_readers.h"

#include <string>

#include "console/glyph_text.h"
#include "console/screen_types.h"
#include "console/sound.h"
#include "console/video.h"
#include "table/csv_import.h"
#include "table/dif_import.h"
#include "table/reader_messages.h"
#include "table/sylk_import.h"
#include "table/table_file.h"
#include "table/table_read.h"
#include "table_dialogs/continue_prompt.h"
#include "table_dialogs/import_messages.h"

namespace veldrix::table_dialogs {

namespace {

using console::Colour;

constexpr console::Attribute kMessageColours{Colour::kYellow, Colour::kBlack};
constexpr console::Attribute kFrameColours{Colour::kCyan, Colour::kBlack};

// The opening steps all readers share: the messages around the reading, then the result made
// the table's.
template <typename Parse>
table::TableRead ReadWithMessages(console::Console& console, table::TableState& state,
                                  Parse parse) {
  console::SetColours(console, kMessageColours);
  ShowReading(console, state.ActiveFileName);
  table::TableRead read = parse();
  // The parser has already returned here, so all its work happens under the "Reading" message.
  ShowAnalyzing(console, state.ActiveFileName);
  table::ApplyTableRead(state, read);
  return read;
}

// The closing steps of the table file's and CSV's reader.
void EndTableFile(console::Console& console, const table::TableRead& read) {
  if (!read.accepted()) {
    console::SetColours(console, kFrameColours);
    console::Locate(console, {11, 33});
    // From column 33 the 32 line pieces fill columns 33 to 64, and the corner lands in column 65.
    console::Print(console, console::Repeat(32, console::glyph::kDoubleHorizontal) +
                                console::GlyphString(console::glyph::kDoubleBottomRight));
    console::SetColours(console, kMessageColours);
    console::Locate(console, {19, 47});
    console::Print(console, table::kCannotUseThisFile);
    ShowReason(console, read.reason);
    console::BEEP(console);
    ContinuePrompt(console, 17, 46);
    return;
  }
  ShowNotes(console, read.notes);
  ContinuePrompt(console, 22, 27);
  // Only an accepted file gets here; after a refusal the screen is left as it stands.
  console::ClearScreen(console);
}

// The closing steps of the spreadsheet imports.
void EndImport(console::Console& console, const table::TableRead& read, table::TableFileKind kind) {
  // Tested before accepted(), because this verdict has a text of its own in place of the refusal
  // box.
  if (read.verdict == table::ReadVerdict::kNotThisKind) {
    console::Locate(console, {19, 26});
    console::Print(console, table::kNotASylkFile);
    ShowReason(console, read.reason);
    console::BEEP(console);
  } else if (!read.accepted()) {
    ShowRefusalBox(console, table::DoesNotMatch(kind));
    ShowReason(console, read.reason);
  } else {
    ShowNotes(console, read.notes);
  }
  ContinuePrompt(console, 22, 28);
}

}  // namespace

void ReadTableFile(console::Console& console, table::TableState& state, table::ByteSource& source) {
  // The read is an argument, so it is finished and applied before EndTableFile draws anything.
  EndTableFile(console,
               ReadWithMessages(console, state, [&] { return table::ParseTableFile(source); }));
}

void ImportSylk(console::Console& console, table::TableState& state, table::ByteSource& source) {
  EndImport(console, ReadWithMessages(console, state, [&] { return table::ParseSylk(source); }),
            table::TableFileKind::kSylk);
}

void ImportDif(console::Console& console, table::TableState& state, table::ByteSource& source) {
  EndImport(console, ReadWithMessages(console, state, [&] { return table::ParseDif(source); }),
            table::TableFileKind::kDif);
}

void ImportCsv(console::Console& console, table::TableState& state, std::string_view bytes) {
  EndTableFile(console,
               ReadWithMessages(console, state, [&] { return table::CsvTableRead(bytes); }));
}

void RefuseTableFile(console::Console& console, table::TableState& state, table::TableFileKind kind,
                     std::string_view reason) {
  // Takes the parser's place: the read keeps its default verdict and carries only the reason, and
  // no file is touched.
  const auto refused = [&] {
    table::TableRead read;
    read.reason = std::string(reason);
    return read;
  };
  const table::TableRead read = ReadWithMessages(console, state, refused);
  // Chooses the closing step that the kind's own reader uses; kTable and kCsv leave the switch for
  // EndTableFile below.
  switch (kind) {
    case table::TableFileKind::kSylk:
      EndImport(console, read, table::TableFileKind::kSylk);
      return;
    case table::TableFileKind::kDif:
      EndImport(console, read, table::TableFileKind::kDif);
      return;
    case table::TableFileKind::kTable:
    case table::TableFileKind::kCsv:
      break;
  }
  EndTableFile(console, read);
}

}  // namespace veldrix::table_dialogs
