// Small tables and chart requests the chart tests share.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "charts/render_chart.h"
#include "table/table_file_import.h"

namespace veldrix::testing {

// Four rows and four columns, every value different, so that a wrong column or row shows; a
// negative value in column 2 for the pie's second view.
inline constexpr const char* kTable =
    "Harvest,Wheat,Barley,Oats,Rye\n"
    "North,12,7,3.5,9\n"
    "South,4,-15,8,2\n"
    "East,10,5,11,6\n"
    "West,3,9,2,14\n";
inline constexpr const char* kPositiveTable =
    "Harvest,Wheat,Barley\n"
    "North,12,7\n"
    "South,4,15\n"
    "East,10,5\n";

inline charts::ChartRequest Request(charts::ChartKind kind, int column = 1,
                                    charts::PieView view = charts::PieView::kPositive,
                                    std::optional<int> explode = std::nullopt) {
  charts::ChartRequest request;
  request.kind = kind;
  request.column = column;
  request.view = view;
  request.explode = explode;
  return request;
}

inline table::TableState Table(const char* csv) {
  const platform::Result<table::FileImport> imported = table::ImportTableBytes(csv, "t.csv");
  EXPECT_TRUE(imported) << imported.error().why;
  return imported ? imported->table : table::TableState();
}

}  // namespace veldrix::testing
