// Which format `convert` writes: named with --format, else told by OUT's extension.
#pragma once

#include <optional>
#include <string_view>

#include "platform/failure/result.h"

namespace veldrix::app {

enum class TableFormat { kVel, kCsv, kTsv, kXlsx, kSylk, kDif };

// The formats as --format names them, for messages.
inline constexpr std::string_view kTableFormatNames = "vel, csv, tsv, xlsx, slk, dif";

// --format's word: vel, csv, tsv, xlsx, slk or dif, in any case.
std::optional<TableFormat> ParseTableFormat(std::string_view word);

// The format OUT is written in: `given` when --format named one; else by the extension of OUT's
// last part, in any case (.VEL, .csv, .tsv, .xlsx, .slk, .dif); a name without one (standard
// output, /dev/fd/N, a FIFO made without one) a table file, as convert always wrote. Another
// extension is refused, naming the formats.
platform::Result<TableFormat> TableFormatForOutput(std::string_view name,
                                                   std::optional<TableFormat> given);

}  // namespace veldrix::app
