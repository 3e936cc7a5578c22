#include "app/command_line.h"

#include <cctype>
#include <charconv>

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
    if (word.substr(0, 2) == "--") {
      const size_t equals = word.find('=');
      if (equals != std::string_view::npos) {
        pending_value_ = word.substr(equals + 1);
        return word.substr(0, equals);
      }
    }
    return word;
  }
  // The value of the option just taken.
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

 private:
  const std::vector<std::string_view>& args_;
  size_t next_;
  std::optional<std::string_view> pending_value_;
};

ParsedCommandLine Error(std::string message) {
  return ParsedCommandLine{std::nullopt, std::move(message)};
}

ParsedCommandLine Done(CommandLine line) {
  return ParsedCommandLine{std::move(line), {}};
}

bool IsOption(std::string_view word) {
  return word.size() > 1 && word[0] == '-';
}

std::optional<ChartKind> KindNamed(std::string_view name) {
  if (name == "bar") return ChartKind::kBar;
  if (name == "column") return ChartKind::kColumn;
  if (name == "line") return ChartKind::kLine;
  if (name == "pie") return ChartKind::kPie;
  return std::nullopt;
}

ParsedCommandLine ParseChart(const std::vector<std::string_view>& args) {
  CommandLine line;
  line.command = Command::kChart;
  ChartRequest& chart = line.chart;
  bool kind_given = false;
  bool column_given = false;
  bool view_given = false;
  bool output_given = false;
  bool table_given = false;
  Words words(args, 1);
  while (!words.Done()) {
    const std::string_view word = words.Take();
    if (word == "--help" || word == "-h") {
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
    if (word == "--raw") {
      if (words.HasStrayValue()) return Error("--raw takes no value");
      chart.raw = true;
      continue;
    }
    const bool known = word == "--kind" || word == "--column" || word == "--explode" ||
                       word == "--view" || word == "-o" || word == "--output";
    if (!known) return Error("unknown option " + std::string(word) + " for chart");
    const std::optional<std::string_view> value = words.Value();
    if (!value) return Error(std::string(word) + " needs a value");
    if (word == "--kind") {
      const std::optional<ChartKind> kind = KindNamed(*value);
      if (!kind) {
        return Error("unknown chart kind \"" + std::string(*value) +
                     "\": use bar, column, line or pie");
      }
      chart.kind = *kind;
      kind_given = true;
    } else if (word == "--column") {
      int column = 0;
      const auto [end, error] =
          std::from_chars(value->data(), value->data() + value->size(), column);
      if (error != std::errc() || end != value->data() + value->size() || column < 1) {
        return Error("--column needs a column number (1 is the first column of values), not \"" +
                     std::string(*value) + "\"");
      }
      chart.column = column;
      column_given = true;
    } else if (word == "--explode") {
      if (value->size() != 1 || std::isalpha(static_cast<unsigned char>((*value)[0])) == 0) {
        return Error("--explode needs a wedge letter (a is the first row), not \"" +
                     std::string(*value) + "\"");
      }
      chart.explode = static_cast<char>(std::tolower(static_cast<unsigned char>((*value)[0])));
    } else if (word == "--view") {
      if (*value == "positive") {
        chart.view = PieView::kPositive;
      } else if (*value == "negative") {
        chart.view = PieView::kNegative;
      } else {
        return Error("unknown view \"" + std::string(*value) + "\": use positive or negative");
      }
      view_given = true;
    } else {
      chart.output = std::string(*value);
      output_given = true;
    }
  }
  if (!table_given) return Error("chart needs a table file");
  if (!kind_given) return Error("chart needs --kind bar, column, line or pie");
  if (!output_given) return Error("chart needs -o OUT (.png, .pbm or a snapshot file)");
  const bool one_column = chart.kind == ChartKind::kBar || chart.kind == ChartKind::kPie;
  if (column_given && !one_column) return Error("--column is for bar and pie charts");
  if (chart.kind != ChartKind::kPie && (view_given || chart.explode)) {
    return Error(std::string(view_given ? "--view" : "--explode") + " is for pie charts");
  }
  if (chart.explode && chart.view == PieView::kNegative) {
    return Error("--explode shows the whole pie; it has no negative view");
  }
  return Done(line);
}

ParsedCommandLine ParseConvert(const std::vector<std::string_view>& args) {
  CommandLine line;
  line.command = Command::kConvert;
  std::vector<std::string> files;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      line.command = Command::kHelp;
      return Done(line);
    }
    if (IsOption(args[i])) return Error("unknown option " + std::string(args[i]) + " for convert");
    files.emplace_back(args[i]);
  }
  if (files.size() != 2) return Error("convert needs two files: IN OUT.VEL");
  line.convert = {files[0], files[1]};
  return Done(line);
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine line;
  if (args.empty()) return Done(line);
  const std::string_view first = args[0];
  if (first == "--help" || first == "-h") {
    line.command = Command::kHelp;
    return Done(line);
  }
  if (first == "--version" || first == "-V") {
    line.command = Command::kVersion;
    return Done(line);
  }
  if (first == "chart") return ParseChart(args);
  if (first == "convert") return ParseConvert(args);

  // The program itself: options first (a new one is one more branch here), then at most one
  // table file; "--" ends the options, for a file whose name begins with "-".
  bool options_done = false;
  for (const std::string_view word : args) {
    if (!options_done && word == "--") {
      options_done = true;
      continue;
    }
    if (!options_done && IsOption(word)) return Error("unknown option " + std::string(word));
    if (line.table_file)
      return Error("one table file at a time; \"" + std::string(word) + "\" is a second");
    line.table_file = std::string(word);
  }
  return Done(line);
}

}  // namespace veldrix::app
