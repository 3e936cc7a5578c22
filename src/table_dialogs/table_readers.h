// The screen every table reader runs in: "Reading NAME file...", the reader, "Analyzing
// NAME...", the verdict with the reason for a refusal (or the notes on an accepted file) under
// it, and the continue prompt. The readers themselves (table/) show nothing.
#pragma once

#include <string_view>

#include "console/console.h"
#include "table/active_table.h"
#include "table/byte_source.h"
#include "table/table_kind_sniff.h"

namespace veldrix::table_dialogs {

// Each reads its kind of file from `source` (opened, and closed afterwards, by the caller),
// showing its messages with the name in state.ActiveFileName, applies the result to the table
// (ApplyTableRead) and ends with the continue prompt, so it waits for a key.
// ReadTableFile: a refusal says "Cannot use this data file."; an accepted file clears the
// screen after the prompt.
void ReadTableFile(console::Console& console, table::TableState& state, table::ByteSource& source);
// ImportSylk: a file without the ID record says "This is not a SYLK file."; other refusals show
// the refusal box.
void ImportSylk(console::Console& console, table::TableState& state, table::ByteSource& source);
// ImportDif: refusals show the refusal box.
void ImportDif(console::Console& console, table::TableState& state, table::ByteSource& source);
// ImportCsv: a CSV or TSV file's bytes, on the screen ReadTableFile shows.
void ImportCsv(console::Console& console, table::TableState& state, std::string_view bytes);

// A file refused before its reader ran (too large, binary data): the messages and the refusal
// the kind's reader shows, with `reason` under it; TableActive false.
void RefuseTableFile(console::Console& console, table::TableState& state, table::TableFileKind kind,
                     std::string_view reason);

}  // namespace veldrix::table_dialogs
