#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace veldrix::app {

namespace {

// Walks the words of a command, splitting "--name=value" into its two halves.
class Words {
 public:
  explicit Words(const std::vector<std::string_view>& args, size_t first)
      : args_(args), next_(first) {}
  bool Done() const { return next_ >= args_.size() && !pending_value_; }
  std::string_view Take() {
    std::string_view word = args_[next_++];
    last_ = word;
    if (word.substr(0, 2) == "--") {
      const size_t equals = word.find('=');
      if (equals != std::string_view::npos) {
        pending_value_ = word.substr(equals + 1);
        return word.substr(0, equals);
      }
    }
    return word;
  }
  // The value of the option just taken: after its "=", else the next word whatever it is.
  std::optional<std::string_view> Value() {
    if (pending_value_) {
      const std::string_view value = *pending_value_;
      pending_value_.reset();
      return value;
    }
    if (next_ >= args_.size()) return std::nullopt;
    return args_[next_++];
  }
  // An "=value" given to an option that takes none.
  bool HasStrayValue() const { return pending_value_.has_value(); }
  // The word just taken as it was given, "=value" and all (a file's name after "--").
  std::string_view Whole() {
    pending_value_.reset();
    return last_;
  }

 private:
  const std::vector<std::string_view>& args_;
  size_t next_;
  std::string_view last_;
  std::optional<std::string_view> pending_value_;
};

// What the words do not say right, one line for the user.
platform::Unexpected<platform::Failure> Error(std::string message) {
  return platform::Unexpected(platform::Failure{std::move(message)});
}

platform::Result<CommandLine> Done(CommandLine line) {
  return line;
}

// A lone "-" is no option, so it can stand for standard input or output among the file names.
bool IsOption(std::string_view word) {
  return word.size() > 1 && word[0] == '-';
}

bool IsHelp(std::string_view word) {
  return word == "--help" || word == "-h";
}

// The one name of an option that has two.
std::string_view Canonical(std::string_view option) {
  // With one name for both spellings, "-o a --output b" is caught as the same option given twice.
  return option == "--output" ? std::string_view("-o") : option;
}

std::optional<ChartKind> KindNamed(std::string_view name) {
  if (name == "bar") return ChartKind::kBar;
  if (name == "column") return ChartKind::kColumn;
  if (name == "line") return ChartKind::kLine;
  if (name == "pie") return ChartKind::kPie;
  return std::nullopt;
}

std::optional<OutputFormat> FormatNamed(std::string_view name) {
  if (name == "png") return OutputFormat::kPng;
  if (name == "pbm") return OutputFormat::kPbm;
  if (name == "snapshot") return OutputFormat::kSnapshot;
  if (name == "text") return OutputFormat::kText;
  if (name == "svg") return OutputFormat::kSvg;
  if (name == "pdf") return OutputFormat::kPdf;
  return std::nullopt;
}

std::optional<PictureTheme> ThemeNamed(std::string_view name) {
  if (name == "screen") return PictureTheme::kScreen;
  if (name == "light") return PictureTheme::kLight;
  if (name == "dark") return PictureTheme::kDark;
  return std::nullopt;
}

bool IsPicture(OutputFormat format) {
  return format == OutputFormat::kPng || format == OutputFormat::kSvg ||
         format == OutputFormat::kPdf;
}

std::optional<ColorChoice> ColorNamed(std::string_view name) {
  if (name == "auto") return ColorChoice::kAuto;
  if (name == "always") return ColorChoice::kAlways;
  if (name == "never") return ColorChoice::kNever;
  return std::nullopt;
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  // The size check comes first because the iterator below would otherwise start before the text.
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// The options that say how a table is read, the same for every command.
constexpr std::string_view kReadOptions[] = {"--sheet", "--header", "--rows", "--columns"};

bool IsReadOption(std::string_view option) {
  return std::find(std::begin(kReadOptions), std::end(kReadOptions), option) !=
         std::end(kReadOptions);
}

platform::Result<void> TakeReadOption(std::string_view option, std::string_view value,
                                      table::ReadOptions& reading) {
  const std::string shown(value);
  if (option == "--sheet") {
    if (value.empty()) return Error("--sheet needs a sheet's name or number (1 the first)");
    reading.sheet = shown;
  } else if (option == "--header") {
    if (value == "yes") {
      reading.layout.header = table::HeaderChoice::kYes;
    } else if (value == "no") {
      reading.layout.header = table::HeaderChoice::kNo;
    } else {
      return Error("--header needs yes (row 1 holds the labels) or no, not \"" + shown + "\"");
    }
  } else {
    platform::Result<std::vector<table::BlockItem>> items = table::ParseBlockList(value, option);
    if (!items) return platform::Unexpected(items.error());
    (option == "--rows" ? reading.layout.block.rows : reading.layout.block.columns) =
        std::move(*items);
  }
  return {};
}

// One option and its value into the request; a failure when the value does not fit.
platform::Result<void> TakeChartOption(std::string_view option, std::string_view value,
                                       ChartCommandRequest& chart) {
  const std::string shown(value);
  if (IsReadOption(option)) return TakeReadOption(option, value, chart.reading);
  if (option == "--kind") {
    const std::optional<ChartKind> kind = KindNamed(value);
    if (!kind && value == "stacked") {
      return Error(
          "there is no chart kind \"stacked\": column is the stacked chart (--kind column)");
    }
    if (!kind) {
      return Error("unknown chart kind \"" + shown + "\": use bar, column (stacked), line or pie");
    }
    chart.kind = *kind;
  } else if (option == "--column") {
    if (value.empty()) return Error("--column needs a column number or label");
    chart.column = shown;
  } else if (option == "--explode") {
    if (value.size() != 1 || std::isalpha(static_cast<unsigned char>(value[0])) == 0) {
      return Error("--explode needs a wedge letter (a is the first row), not \"" + shown + "\"");
    }
    chart.explode = static_cast<char>(std::tolower(static_cast<unsigned char>(value[0])));
  } else if (option == "--view") {
    if (value == "positive") {
      chart.view = PieView::kPositive;
    } else if (value == "negative") {
      chart.view = PieView::kNegative;
    } else {
      return Error("unknown view \"" + shown + "\": use positive or negative");
    }
  } else if (option == "--title") {
    chart.title = shown;
  } else if (option == "--scale") {
    int scale = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
    if (error != std::errc() || end != value.data() + value.size() || scale < 1 ||
        scale > kMaxScale) {
      return Error("--scale needs a whole number from 1 to 4, not \"" + shown + "\"");
    }
    chart.scale = scale;
  } else if (option == "--format") {
    const std::optional<OutputFormat> format = FormatNamed(value);
    if (!format) {
      return Error("unknown format \"" + shown + "\": use png, svg, pdf, pbm, snapshot or text");
    }
    chart.format = *format;
  } else if (option == "--theme") {
    const std::optional<PictureTheme> theme = ThemeNamed(value);
    if (!theme) return Error("unknown --theme \"" + shown + "\": use screen, light or dark");
    chart.theme = *theme;
  } else if (option == "--color") {
    const std::optional<ColorChoice> color = ColorNamed(value);
    if (!color) return Error("unknown --color \"" + shown + "\": use auto, always or never");
    chart.color = *color;
  } else {  // -o
    if (value.empty()) return Error("-o needs a file name (- for standard output)");
    chart.output = shown;
  }
  return {};
}

constexpr std::string_view kChartValueOptions[] = {
    "--kind",  "--column", "--explode", "--view",  "--title",  "--scale", "--format",
    "--color", "-o",       "--theme",   "--sheet", "--header", "--rows",  "--columns"};

platform::Result<CommandLine> ParseChart(const std::vector<std::string_view>& args) {
  CommandLine line;
  line.command = Command::kChart;
  ChartCommandRequest& chart = line.chart;
  std::set<std::string_view> given;
  bool table_given = false;
  Words words(args, 1);
  while (!words.Done()) {
    const std::string_view word = words.Take();
    if (IsHelp(word)) {
      line.command = Command::kHelp;
      return Done(line);
    }
    if (!IsOption(word)) {
      if (table_given)
        return Error("chart takes one table; \"" + std::string(word) + "\" is a second");
      chart.table = std::string(word);
      table_given = true;
      continue;
    }
    const std::string_view option = Canonical(word);
    const bool known =
        option == "--raw" || std::find(std::begin(kChartValueOptions), std::end(kChartValueOptions),
                                       option) != std::end(kChartValueOptions);
    if (!known) return Error("unknown option " + std::string(word) + " for chart");
    if (!given.insert(option).second) {
      return Error(std::string(word) + " is given twice; give each option once");
    }
    if (option == "--raw") {
      if (words.HasStrayValue()) return Error("--raw takes no value");
      chart.raw = true;
      continue;
    }
    const std::optional<std::string_view> value = words.Value();
    if (!value) return Error(std::string(word) + " needs a value");
    if (const platform::Result<void> taken = TakeChartOption(option, *value, chart); !taken) {
      return platform::Unexpected(taken.error());
    }
  }
  if (!table_given) return Error("chart needs a table file (- for standard input)");
  if (!given.contains("--kind")) return Error("chart needs --kind bar, column, line or pie");
  const bool one_column = chart.kind == ChartKind::kBar || chart.kind == ChartKind::kPie;
  if (chart.column && !one_column) return Error("--column is for bar and pie charts");
  if (chart.kind != ChartKind::kPie && (given.contains("--view") || chart.explode)) {
    return Error(std::string(given.contains("--view") ? "--view" : "--explode") +
                 " is for pie charts");
  }
  if (chart.explode && chart.view == PieView::kNegative) {
    return Error("--explode shows the whole pie; it has no negative view");
  }
  // The format a file or standard output gets; none when the terminal decides. A name whose
  // extension the program does not write is refused before any work.
  const bool to_output = chart.format.has_value() || chart.output.has_value();
  const std::optional<OutputFormat> named = FormatForName(chart.output.value_or("-"));
  if (!chart.format && !named) return Error(UnwrittenFormatMessage(*chart.output));
  const OutputFormat format = chart.format.value_or(named.value_or(OutputFormat::kPng));
  if (chart.raw && !to_output) {
    return Error("--raw is for PNG files: give -o OUT.png or --format png");
  }
  if (chart.raw && format != OutputFormat::kPng) {
    return Error("--raw is for PNG files (OUT ending in .png, or --format png)");
  }
  if (given.contains("--scale") && to_output && !IsPicture(format)) {
    return Error("--scale is for PNG, SVG and PDF files and pictures in the terminal");
  }
  if (given.contains("--theme") && (!to_output || !IsPicture(format))) {
    return Error("--theme is for PNG, SVG and PDF files (-o OUT.png, OUT.svg or OUT.pdf)");
  }
  if (given.contains("--color") && to_output && format != OutputFormat::kText) {
    return Error("--color is for the text rendition");
  }
  return Done(line);
}

platform::Result<CommandLine> ParseConvert(const std::vector<std::string_view>& args) {
  CommandLine line;
  line.command = Command::kConvert;
  std::vector<std::string> files;
  std::set<std::string_view> given;
  std::optional<TableFormat> format;
  bool options_done = false;
  Words words(args, 1);
  while (!words.Done()) {
    std::string_view word = words.Take();
    if (options_done) word = words.Whole();
    if (!options_done && IsHelp(word)) {
      line.command = Command::kHelp;
      return Done(line);
    }
    if (!options_done && word == "--") {
      options_done = true;
      continue;
    }
    if (!options_done && IsOption(word)) {
      if (word != "--format" && !IsReadOption(word)) {
        return Error("unknown option " + std::string(words.Whole()) + " for convert");
      }
      if (!given.insert(word).second) {
        return Error(std::string(word) + " is given twice; give each option once");
      }
      const std::optional<std::string_view> value = words.Value();
      if (!value) return Error(std::string(word) + " needs a value");
      if (word == "--format") {
        format = ParseTableFormat(*value);
        if (!format) {
          return Error("--format takes one of " + std::string(kTableFormatNames) + ", not \"" +
                       std::string(*value) + "\"");
        }
        continue;
      }
      if (auto taken = TakeReadOption(word, *value, line.convert.reading); !taken) {
        return platform::Unexpected(taken.error());
      }
      continue;
    }
    if (word.empty()) return Error("convert needs file names, not an empty word");
    files.emplace_back(word);
  }
  if (files.size() != 2) return Error("convert needs two files: IN OUT");
  line.convert.input = files[0];
  line.convert.output = files[1];
  line.convert.format = format;
  return Done(line);
}

}  // namespace

std::optional<OutputFormat> FormatForName(std::string_view name) {
  // Standard output and the kernel's names for our descriptors (a pipe, >(...)) have no
  // extension to go by.
  const bool stream = name == kStandardStream || name == "/dev/stdout" || name == "/dev/stderr" ||
                      name.starts_with("/dev/fd/") || name.starts_with("/proc/self/fd/");
  if (stream || EndsWithNoCase(name, ".png")) return OutputFormat::kPng;
  if (EndsWithNoCase(name, ".pbm")) return OutputFormat::kPbm;
  if (EndsWithNoCase(name, ".txt")) return OutputFormat::kText;
  if (EndsWithNoCase(name, ".svg")) return OutputFormat::kSvg;
  if (EndsWithNoCase(name, ".pdf")) return OutputFormat::kPdf;
  // The extension is what follows the last "." of the last part of the name; a leading "."
  // (.profile) or a trailing one makes no extension.
  const size_t slash = name.find_last_of('/');
  const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == base.size()) {
    return OutputFormat::kSnapshot;
  }
  const std::string_view extension = base.substr(dot + 1);
  const bool number =
      extension.size() == 3 &&
      std::all_of(extension.begin(), extension.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (number) return OutputFormat::kSnapshot;
  return std::nullopt;
}

std::string UnwrittenFormatMessage(std::string_view name) {
  return std::string(name) +
         ": the chart is written as .png, .svg, .pdf, .pbm, .txt, or the snapshot (a name "
         "ending in .000 to .999, or without an extension); --format names one whatever the "
         "name";
}

namespace {

// The words of a command line without its --encoding, which every command takes alike.
platform::Result<CommandLine> ParseWords(const std::vector<std::string_view>& args) {
  CommandLine line;
  if (args.empty()) return Done(line);
  const std::string_view first = args[0];
  if (IsHelp(first)) {
    line.command = Command::kHelp;
    return Done(line);
  }
  if (first == "--version" || first == "-V") {
    line.command = Command::kVersion;
    return Done(line);
  }
  if (first == "chart") return ParseChart(args);
  if (first == "convert") return ParseConvert(args);

  // The program itself: --window, then at most one table file; "--" ends the options, for a
  // file whose name begins with "-".
  bool options_done = false;
  std::set<std::string_view> given;
  Words words(args, 0);
  while (!words.Done()) {
    std::string_view word = words.Take();
    if (options_done || !IsOption(word)) word = words.Whole();
    if (!options_done && word == "--") {
      options_done = true;
      continue;
    }
    if (!options_done && IsOption(word) && IsReadOption(word)) {
      if (!given.insert(word).second) {
        return Error(std::string(word) + " is given twice; give each option once");
      }
      const std::optional<std::string_view> value = words.Value();
      if (!value) return Error(std::string(word) + " needs a value");
      if (auto taken = TakeReadOption(word, *value, line.reading); !taken) {
        return platform::Unexpected(taken.error());
      }
      continue;
    }
    if (!options_done && IsOption(word)) {
      if (words.HasStrayValue() && word == "--window") return Error("--window takes no value");
      if (word != "--window") return Error("unknown option " + std::string(words.Whole()));
      if (line.window) return Error("--window is given twice; give each option once");
      line.window = true;
      continue;
    }
    if (word.empty()) return Error("the table file's name is empty");
    if (word == kStandardStream && !options_done) {
      return Error(
          "the program takes its keys from the terminal, so its table is a file; - (standard "
          "input) is for chart and convert");
    }
    if (line.table_file)
      return Error("one table file at a time; \"" + std::string(word) + "\" is a second");
    line.table_file = std::string(word);
  }
  if (!given.empty() && !line.table_file) {
    return Error(std::string(*given.begin()) + " says how a table file is read: name the file");
  }
  return Done(line);
}

}  // namespace

platform::Result<CommandLine> ParseCommandLine(const std::vector<std::string_view>& args) {
  std::vector<std::string_view> words;
  std::optional<platform::TextEncoding> encoding;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "--") {
      words.insert(words.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (word != "--encoding" && !word.starts_with("--encoding=")) {
      words.push_back(word);
      continue;
    }
    if (encoding) return Error("--encoding is given twice; give each option once");
    std::optional<std::string_view> value;
    if (word.size() > 10) {
      value = word.substr(11);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    }
    if (!value) return Error("--encoding needs utf-8, cp437 or cp1252");
    encoding = platform::TextEncodingNamed(*value);
    if (!encoding) {
      return Error("unknown --encoding \"" + std::string(*value) +
                   "\": use utf-8, cp437 or cp1252");
    }
  }
  platform::Result<CommandLine> line = ParseWords(words);
  if (line) line->encoding = encoding;
  return line;
}

}  // namespace veldrix::app
