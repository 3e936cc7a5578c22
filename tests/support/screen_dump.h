// Readable dumps of the 80x25 screen for golden files and failure messages.
//
// The text layer is 25 lines of the cells' glyphs in UTF-8 (trailing blanks kept, so columns
// line up). The attribute layer is one line a row of runs "first-last:AA" in hex, e.g.
// "01 1-80:1F" for row 1 all white on blue.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"

namespace veldrix::testing {

std::string DumpText(const console::Console& console);
std::string DumpAttributes(const console::Console& console);
// Both layers, text first, separated by a line "--".
std::string DumpScreen(const console::Console& console);

// The glyphs of one row (1-based), columns first..last, as UTF-8.
std::string RowText(const console::Console& console, int row, int first = 1, int last = 80);
// The raw CP437 bytes of one row.
std::string RowBytes(const console::Console& console, int row, int first = 1, int last = 80);
int AttributeAt(const console::Console& console, int row, int column);

// Compares `actual` with tests/golden/<name>; when VELDRIX_UPDATE_GOLDEN=1 is set, writes it.
::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual);

}  // namespace veldrix::testing
