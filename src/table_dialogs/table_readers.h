// The screen every table reader runs in: "Reading NAME file...", the reader, "Analyzing
// NAME...", the verdict with the reason for a refusal (or the notes on an accepted file) under
// it, and the continue prompt. The readers themselves (table/) show nothing.
#pragma once

#include <string_view>

#include "console/console.h"
#include "table/active_table.h"
#include "table/byte_source.h"
#include "table/reader_dispatch.h"
#include "table/table_kind_sniff.h"

namespace veldrix::table_dialogs {

// Reads the picked file's bytes with the chosen reader (table::RunReader), showing its messages
// with the name in state.ActiveFileName, applies the result to the table (ApplyTableRead) and
// ends with the continue prompt, so it waits for a key. A table file, a CSV or TSV file and a
// spreadsheet file refused say "Cannot use this data file." (an accepted one clears the screen
// after the prompt); a SYLK file without the ID record says "This is not a SYLK file."; other
// SYLK and DIF refusals show the refusal box. The reason of a refusal, or the notes on an
// accepted file, stand under it.
void ReadPickedFile(console::Console& console, table::TableState& state,
                    const table::ReaderChoice& reader, std::string_view bytes,
                    const table::ReadOptions& options);

// The same for one kind, over a source's bytes (opened, and closed afterwards, by the caller).
void ReadTableFile(console::Console& console, table::TableState& state, table::ByteSource& source);
void ImportSylk(console::Console& console, table::TableState& state, table::ByteSource& source);
void ImportDif(console::Console& console, table::TableState& state, table::ByteSource& source);

// A file refused before its reader ran (too large, binary data): the messages and the refusal
// the kind's reader shows, with `reason` under it; TableActive false.
void RefuseTableFile(console::Console& console, table::TableState& state,
                     const table::ReaderChoice& reader, std::string_view reason);

}  // namespace veldrix::table_dialogs
