#include "app/convert_command.h"

#include "app/cell_name.h"
#include "app/import_notes.h"
#include "app/output_file.h"
#include "app/xlsx_output.h"
#include "table/table_csv_writer.h"
#include "table/table_dif_writer.h"
#include "table/table_file.h"
#include "table/table_file_import.h"
#include "table/table_sheet_cells.h"
#include "table/table_sylk_writer.h"

namespace veldrix::app {

namespace {

// The bytes of OUT, for a table ConvertProblem passes.
platform::Result<std::string> FileBytes(const table::TableState& table, TableFormat format) {
  switch (format) {
    case TableFormat::kVel:
      return table::TableFileText(table);
    case TableFormat::kCsv:
      return table::TableCsvText(table.ActiveTable, ',');
    case TableFormat::kTsv:
      return table::TableCsvText(table.ActiveTable, '\t');
    case TableFormat::kXlsx:
      return XlsxWorkbookBytes(table.ActiveTable);
    case TableFormat::kSylk:
      return table::TableSylkText(table.ActiveTable);
    case TableFormat::kDif:
      return table::TableDifText(table.ActiveTable);
  }
  return std::string();
}

}  // namespace

std::optional<std::string> ConvertProblem(const table::TableGrid& grid, TableFormat format) {
  const table::CellNamer name = CellName;
  switch (format) {
    case TableFormat::kVel:
      return table::TableFileProblem(grid, name);
    case TableFormat::kSylk:
      return table::SylkTableProblem(grid, name);
    case TableFormat::kCsv:
    case TableFormat::kTsv:
    case TableFormat::kXlsx:
    case TableFormat::kDif:
      return table::SheetTableProblem(grid, name);
  }
  return std::nullopt;
}

CommandStatus RunConvertCommand(const ConvertRequest& request) {
  // A format it does not write, and a folder or a disk as OUT, are refused before IN is read.
  const platform::Result<TableFormat> format = TableFormatForOutput(request.output, request.format);
  if (!format) return Refused(format.error().why);
  const platform::Result<OutputTarget> target = CheckOutput(request.output);
  if (!target) return Refused(target.error().why);
  const bool from_input = request.input == kStandardStream;
  const std::string input_name = from_input ? std::string("standard input") : request.input;
  const platform::Result<table::FileImport> imported =
      from_input ? table::ImportStandardInput(request.reading)
                 : table::ImportTableFileAt(request.input, request.reading);
  if (!imported) return Refused(input_name + ": " + imported.error().why);
  CommandStatus status{0, ImportNoteLines(input_name, *imported)};
  // Nothing is written that would read back as another table, as the Save Table dialog does.
  if (auto why = ConvertProblem(imported->table.ActiveTable, *format)) {
    status.exit_status = kExitRefused;
    status.messages += MessageLine(request.output + ": " + *why);
    return status;
  }
  const platform::Result<std::string> text = FileBytes(imported->table, *format);
  if (!text) {
    status.exit_status = 1;
    status.messages += MessageLine(request.output + ": " + text.error().why);
    return status;
  }
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text->data()),
                                       text->size());
  if (const platform::Result<void> written = WriteOutput(*target, bytes); !written) {
    status.exit_status = 1;
    status.messages += MessageLine(written.error().why);
  }
  return status;
}

}  // namespace veldrix::app
