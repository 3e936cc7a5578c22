#include "app/convert_command.h"

#include "app/cell_name.h"
#include "app/import_notes.h"
#include "app/output_file.h"
#include "platform/utf8_to_cp437.h"
#include "table/cell_text.h"
#include "table/table_file.h"
#include "table/table_file_import.h"

namespace veldrix::app {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string> CellsTableFileLoses(const table::TableState& table) {
  std::vector<std::string> warnings;
  for (int r = 0; r <= table.RowCount; ++r) {
    for (int c = 0; c <= table.ColumnCount; ++c) {
      const std::string& cell = table.ActiveTable.Cell(r, c);
      if (cell.empty()) continue;
      std::string problem;
      const size_t first = cell.find_first_not_of(" \t");
      if (cell.find(',') != std::string::npos) {
        problem = "holds a comma, which splits it in two";
      } else if (first != std::string::npos && cell[first] == '"') {
        problem = "begins with a double quote, which makes the reader take text up to the next one";
      } else if (IsBlank(cell.front()) || IsBlank(cell.back())) {
        problem = "has blanks around it, which are dropped";
      } else {
        continue;
      }
      // A bounded piece of the cell: it may be thousands of characters long.
      warnings.push_back(CellName(r, c) + ": " +
                         table::QuotedForMessage(platform::Cp437NameToUtf8(cell)) + " " + problem);
    }
  }
  return warnings;
}

CommandStatus RunConvertCommand(const ConvertRequest& request) {
  // A folder or a disk as OUT is refused before IN is read.
  const platform::Result<OutputTarget> target = CheckOutput(request.output);
  if (!target) return Refused(target.error().why);
  const bool from_input = request.input == kStandardStream;
  const std::string input_name = from_input ? std::string("standard input") : request.input;
  const platform::Result<table::FileImport> imported =
      from_input ? table::ImportStandardInput() : table::ImportTableFileAt(request.input);
  if (!imported) return Refused(input_name + ": " + imported.error().why);
  CommandStatus status{0, ImportNoteLines(input_name, *imported)};
  for (const std::string& warning : CellsTableFileLoses(imported->table)) {
    status.messages += MessageLine("warning: " + request.output + ": " + warning);
  }
  const std::string text = table::TableFileText(imported->table);
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (const platform::Result<void> written = WriteOutput(*target, bytes); !written) {
    status.exit_status = 1;
    status.messages += MessageLine(written.error().why);
  }
  return status;
}

}  // namespace veldrix::app
