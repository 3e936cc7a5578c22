#include "table_dialogs/table_readers.h"

#include <string>

#include "console/glyph_text.h"
#include "console/palette.h"
#include "console/screen_types.h"
#include "console/sound.h"
#include "console/video.h"
#include "table/reader_messages.h"
#include "table/table_read.h"
#include "table_dialogs/continue_prompt.h"
#include "table_dialogs/import_messages.h"

namespace veldrix::table_dialogs {

namespace {

using console::Colour;

constexpr console::Attribute kFrameColours{Colour::kCyan, Colour::kBlack};

// The opening steps all readers share: the messages around the reading, then the result made
// the table's.
template <typename Parse>
table::TableRead ReadWithMessages(console::Console& console, table::TableState& state,
                                  Parse parse) {
  console::SetColours(console, console::palette::kMessage);
  ShowReading(console, state.ActiveFileName);
  table::TableRead read = parse();
  ShowAnalyzing(console, state.ActiveFileName);
  table::ApplyTableRead(state, read);
  return read;
}

// The closing steps of the table file's and CSV's reader.
void EndTableFile(console::Console& console, const table::TableRead& read) {
  if (!read.accepted()) {
    console::SetColours(console, kFrameColours);
    console::Locate(console, {11, 33});
    console::Print(console, console::Repeat(32, console::glyph::kDoubleHorizontal) +
                                console::GlyphString(console::glyph::kDoubleBottomRight));
    console::SetColours(console, console::palette::kMessage);
    console::Locate(console, {19, 47});
    console::Print(console, table::kCannotUseThisFile);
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

// How a file of the reader's kind ends its screen.
void EndRead(console::Console& console, const table::ReaderChoice& reader,
             const table::TableRead& read) {
  if (!reader.spreadsheet &&
      (reader.kind == table::TableFileKind::kSylk || reader.kind == table::TableFileKind::kDif)) {
    EndImport(console, read, reader.kind);
    return;
  }
  EndTableFile(console, read);
}

std::string AllBytes(table::ByteSource& source) {
  if (const std::optional<std::string_view> whole = source.Whole()) return std::string(*whole);
  std::string bytes;
  uint8_t buffer[4096];
  for (size_t got; (got = source.Read(buffer, sizeof buffer)) > 0;) {
    bytes.append(reinterpret_cast<const char*>(buffer), got);
  }
  return bytes;
}

void ReadKind(console::Console& console, table::TableState& state, table::TableFileKind kind,
              table::ByteSource& source) {
  ReadPickedFile(console, state, table::ReaderChoice{kind, std::nullopt}, AllBytes(source),
                 table::ReadOptions{});
}

}  // namespace

void ReadPickedFile(console::Console& console, table::TableState& state,
                    const table::ReaderChoice& reader, std::string_view bytes,
                    const table::ReadOptions& options) {
  EndRead(console, reader, ReadWithMessages(console, state, [&] {
            return table::RunReader(reader, bytes, options);
          }));
}

void ReadTableFile(console::Console& console, table::TableState& state, table::ByteSource& source) {
  ReadKind(console, state, table::TableFileKind::kTable, source);
}

void ImportSylk(console::Console& console, table::TableState& state, table::ByteSource& source) {
  ReadKind(console, state, table::TableFileKind::kSylk, source);
}

void ImportDif(console::Console& console, table::TableState& state, table::ByteSource& source) {
  ReadKind(console, state, table::TableFileKind::kDif, source);
}

void RefuseTableFile(console::Console& console, table::TableState& state,
                     const table::ReaderChoice& reader, std::string_view reason) {
  EndRead(console, reader, ReadWithMessages(console, state, [&] {
            return table::RefusedBeforeReading(std::string(reason));
          }));
}

}  // namespace veldrix::table_dialogs
