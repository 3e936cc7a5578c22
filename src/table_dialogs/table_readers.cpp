#include "table_dialogs/table_readers.h"

#include <string>

#include "console/sound.h"
#include "console/video.h"
#include "table/dif_import.h"
#include "table/sylk_import.h"
#include "table/table_file.h"
#include "table/table_read.h"
#include "table_dialogs/continue_prompt.h"
#include "table_dialogs/import_messages.h"

namespace veldrix::table {

namespace {

using Parser = TableRead (*)(ByteSource&);

// The opening steps all readers share: the messages around the reading, then the result made
// the table's.
TableRead ReadWithMessages(console::Console& console, TableState& state, ByteSource& source,
                           Parser parse) {
  console::Color(console, 14, 0);
  ShowReading(console, state.ActiveFileName);
  TableRead read = parse(source);
  ShowAnalyzing(console, state.ActiveFileName);
  ApplyTableRead(state, read);
  return read;
}

// The closing steps of the spreadsheet imports.
void EndImport(console::Console& console, const TableRead& read, std::string_view refusal) {
  if (read.verdict == ReadVerdict::kNotThisKind) {
    console::Locate(console, 19, 26);
    console::Print(console, "This is not a SYLK file.");
    console::BEEP(console);
  } else if (!read.accepted()) {
    ShowRefusalBox(console, refusal);
    ShowLimitMessage(console, read.limit_message);
  }
  ContinuePrompt(console, 22, 28);
}

}  // namespace

void ReadTableFile(console::Console& console, TableState& state, ByteSource& source) {
  const TableRead read = ReadWithMessages(console, state, source, ParseTableFile);
  if (!read.accepted()) {
    console::Color(console, 3, 0);
    console::Locate(console, 11, 33);
    console::Print(console, std::string(32, '\xCD') + "\xBC");
    console::Color(console, 14, 0);
    console::Locate(console, 19, 47);
    console::Print(console, "Cannot use this data file.");
    ShowLimitMessage(console, read.limit_message);
    console::BEEP(console);
    ContinuePrompt(console, 17, 46);
    return;
  }
  ContinuePrompt(console, 22, 27);
  console::ClearScreen(console);
}

void ImportSylk(console::Console& console, TableState& state, ByteSource& source) {
  EndImport(console, ReadWithMessages(console, state, source, ParseSylk),
            "  This SYLK file does not match  ");
}

void ImportDif(console::Console& console, TableState& state, ByteSource& source) {
  EndImport(console, ReadWithMessages(console, state, source, ParseDif),
            "  This DIF file does not match   ");
}

}  // namespace veldrix::table
