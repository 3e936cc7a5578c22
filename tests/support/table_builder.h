// Builds the tables the tests work on: a table of rows x columns whose title, labels and values
// are given as texts or as functions of their position. Cells not given stay empty.
//
//   TableState state = TableBuilder(3, 2).Title("Sales").ColumnLabels("Col ").Active();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::testing {

class TableBuilder {
 public:
  TableBuilder(int rows, int columns) { state_.ReplaceTable(rows, columns); }
  // The title, the label row and the data rows (each its label first, then its values); the
  // counts come from them.
  TableBuilder(const std::string& title, const std::vector<std::string>& column_labels,
               const std::vector<std::vector<std::string>>& rows)
      : TableBuilder(static_cast<int>(rows.size()), static_cast<int>(column_labels.size())) {
    Title(title);
    for (size_t j = 0; j < column_labels.size(); ++j)
      Cell(0, static_cast<int>(j + 1)) = column_labels[j];
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t j = 0; j < rows[i].size(); ++j)
        Cell(static_cast<int>(i + 1), static_cast<int>(j)) = rows[i][j];
  }

  TableBuilder& Title(const std::string& title) {
    Cell(0, 0) = title;
    return *this;
  }
  // Labels "<prefix>1", "<prefix>2", ...
  TableBuilder& ColumnLabels(const std::string& prefix) {
    return ColumnLabels([&](int j) { return prefix + std::to_string(j); });
  }
  TableBuilder& ColumnLabels(const std::function<std::string(int)>& label) {
    for (int j = 1; j <= columns(); ++j) Cell(0, j) = label(j);
    return *this;
  }
  TableBuilder& RowLabels(const std::string& prefix) {
    return RowLabels([&](int i) { return prefix + std::to_string(i); });
  }
  TableBuilder& RowLabels(const std::function<std::string(int)>& label) {
    for (int i = 1; i <= rows(); ++i) Cell(i, 0) = label(i);
    return *this;
  }
  // Every data cell the same text, or the text of its row and column.
  TableBuilder& Values(const std::string& value) {
    return Values([&](int, int) { return value; });
  }
  TableBuilder& Values(const std::function<std::string(int, int)>& value) {
    for (int i = 1; i <= rows(); ++i)
      for (int j = 1; j <= columns(); ++j) Cell(i, j) = value(i, j);
    return *this;
  }
  // Every cell, labels and title included.
  TableBuilder& AllCells(const std::function<std::string(int, int)>& value) {
    for (int i = 0; i <= rows(); ++i)
      for (int j = 0; j <= columns(); ++j) Cell(i, j) = value(i, j);
    return *this;
  }
  TableBuilder& Set(int row, int column, const std::string& text) {
    Cell(row, column) = text;
    return *this;
  }
  TableBuilder& FileName(const std::string& name) {
    state_.ActiveFileName = name;
    return *this;
  }
  // TableActive true.
  TableBuilder& Active() {
    state_.TableActive = true;
    active_ = true;
    return *this;
  }
  // The statistics computed from the values, when the table is taken.
  TableBuilder& Statistics() {
    statistics_ = true;
    return *this;
  }

  // Puts the built grid, with its counts, into an existing state; TableActive and the statistics
  // change only when asked for, the rest of target stays as it was.
  void Into(table::TableState& target) const {
    target.RowCount = state_.RowCount;
    target.ColumnCount = state_.ColumnCount;
    target.ActiveTable = state_.ActiveTable;
    if (active_) target.TableActive = true;
    if (statistics_) table::ComputeTableStatistics(target);
  }

  operator table::TableState() const {  // NOLINT: reads as the table it builds
    table::TableState built = state_;
    if (statistics_) table::ComputeTableStatistics(built);
    return built;
  }

 private:
  int rows() const { return state_.RowCount; }
  int columns() const { return state_.ColumnCount; }
  std::string& Cell(int row, int column) { return state_.ActiveTable.Cell(row, column); }

  table::TableState state_;
  bool active_ = false;
  bool statistics_ = false;
};

}  // namespace veldrix::testing
