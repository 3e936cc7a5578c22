// The command line: no arguments (the program as it always was), a table file to start with,
// or one of the commands that run without a terminal.
//
//   veldrix2 [FILE]
//   veldrix2 chart TABLE --kind bar|column|line|pie [--column N] [--explode LETTER]
//                  [--view positive|negative] [--raw] -o OUT
//   veldrix2 convert IN OUT.VEL
//   veldrix2 --help | --version
//
// Options take their value as the next word or after "=" (--kind=pie).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldrix::app {

enum class Command { kProgram, kChart, kConvert, kHelp, kVersion };
enum class ChartKind { kBar, kColumn, kLine, kPie };
enum class PieView { kPositive, kNegative };

struct ChartRequest {
  std::string table;
  ChartKind kind = ChartKind::kBar;
  int column = 1;               // as the column selection screen counts: 1 the first data column
  std::optional<char> explode;  // the wedge's letter, lower case
  PieView view = PieView::kPositive;
  bool raw = false;  // a PNG pixel for pixel, 640 x 200
  std::string output;
};

struct ConvertRequest {
  std::string input;
  std::string output;
};

struct CommandLine {
  Command command = Command::kProgram;
  std::optional<std::string> table_file;  // kProgram: the table to start with
  ChartRequest chart;
  ConvertRequest convert;
};

struct ParsedCommandLine {
  std::optional<CommandLine> line;
  std::string error;  // one line for the user when line is empty
};

// args are the words after the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args);

}  // namespace veldrix::app
