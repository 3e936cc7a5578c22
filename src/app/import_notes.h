// What the readers noted about an accepted table file, for stderr.
#pragma once

#include <string>

#include "app/command_status.h"
#include "table/table_file_import.h"

namespace veldrix::app {

// One line "veldrix2: FILE: NOTE" for each note; empty when there is none.
inline std::string ImportNoteLines(const std::string& file, const table::FileImport& imported) {
  std::string lines;
  for (const std::string& note : imported.notes) lines += MessageLine(file + ": " + note);
  return lines;
}

}  // namespace veldrix::app
