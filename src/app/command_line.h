// The command line: no arguments (the program as it always was), a table file to start with,
// or one of the commands that run without a terminal.
//
//   veldrix2 [--window] [FILE [READ OPTIONS]]
//   veldrix2 chart TABLE --kind bar|column|line|pie [--column N|LABEL] [--explode LETTER]
//                  [--view positive|negative] [--title TEXT] [--scale N] [--raw]
//                  [--format png|pbm|snapshot|text|svg|pdf] [--theme screen|light|dark]
//                  [--color auto|always|never] [-o OUT]
//   veldrix2 convert IN OUT [--format vel|csv|tsv|xlsx|slk|dif] [READ OPTIONS]
//   veldrix2 --help | --version
//   --encoding utf-8|cp437|cp1252, before any "--", with any of them: the tables' character set
//
// READ OPTIONS say how a table is read, for FILE, TABLE and IN alike: --sheet NAME|N,
// --header yes|no, --rows LIST, --columns LIST.
// Options take their value as the next word or after "=" (--kind=pie); each may be given once.
// TABLE, IN and OUT may be "-": standard input or output.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/convert_format.h"
#include "charts/render_chart.h"
#include "platform/codepage/utf8_to_cp437.h"
#include "platform/failure/result.h"
#include "platform/picture/picture_drawing.h"
#include "table/reader_dispatch.h"

namespace veldrix::app {

enum class Command { kProgram, kChart, kConvert, kHelp, kVersion };
using charts::ChartKind;
using charts::PieView;

// What a chart is written as.
enum class OutputFormat { kPng, kPbm, kSnapshot, kText, kSvg, kPdf };
// How a picture (PNG, SVG, PDF) is coloured.
using platform::PictureTheme;
// Whether the text rendition has colours: in a terminal unless NO_COLOR says otherwise, or
// always, or never.
enum class ColorChoice { kAuto, kAlways, kNever };

inline constexpr std::string_view kStandardStream = "-";
inline constexpr int kMaxScale = 4;

// The chart command's arguments as typed; ResolveRequest makes of them the charts::ChartRequest
// the picture is drawn from.
struct ChartCommandRequest {
  std::string table;
  ChartKind kind = ChartKind::kBar;
  // As given: a column number (1 the first column of values) or a column label, or a unique
  // start of one; the table decides which.
  std::optional<std::string> column;
  std::optional<char> explode;  // the wedge's letter, lower case
  PieView view = PieView::kPositive;
  std::optional<std::string> title;  // as typed (UTF-8)
  int scale = 1;                     // PNG and images: 640*scale x 480*scale
  bool raw = false;                  // a PNG pixel for pixel, 640 x 200 (times the scale)
  std::optional<OutputFormat> format;
  ColorChoice color = ColorChoice::kAuto;
  PictureTheme theme = PictureTheme::kScreen;
  // A file, "-" for standard output, or nothing: the terminal the command runs in, else the
  // text rendition on standard output.
  std::optional<std::string> output;
  table::ReadOptions reading;  // --sheet, --header, --rows, --columns
};

struct ConvertRequest {
  std::string input;
  std::string output;
  table::ReadOptions reading;
  std::optional<TableFormat> format;  // --format; else OUT's extension decides
};

struct CommandLine {
  Command command = Command::kProgram;
  bool window = false;                    // kProgram: --window
  std::optional<std::string> table_file;  // kProgram: the table to start with
  table::ReadOptions reading;             // kProgram: how table_file is read
  ChartCommandRequest chart;
  ConvertRequest convert;
  // --encoding: the character set of every table read; nothing lets each file's bytes decide.
  std::optional<platform::TextEncoding> encoding;
};

// args are the words after the program's name; a failure is one line for the user.
platform::Result<CommandLine> ParseCommandLine(const std::vector<std::string_view>& args);

// The format a chart file of this name is written in when --format does not say: .png, .pbm,
// .txt, .svg, .pdf by the extension, the snapshot for .000 to .999 and for a name without an
// extension; standard output (-, /dev/stdout, /dev/fd/N) PNG. Nothing for any other extension
// (.jpg, .gif, ...): the program does not write it.
std::optional<OutputFormat> FormatForName(std::string_view name);

// The refusal of a name FormatForName gives nothing for: it names the formats written.
std::string UnwrittenFormatMessage(std::string_view name);

}  // namespace veldrix::app
