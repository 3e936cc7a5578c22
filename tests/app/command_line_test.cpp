// The command line as words: what each form asks for, and the one-line reason for a wrong one.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace veldrix::app {
namespace {

std::vector<std::string_view> Words(const std::string& line, std::vector<std::string>& store) {
  std::istringstream in(line);
  for (std::string word; in >> word;) store.push_back(word);
  return {store.begin(), store.end()};
}

ParsedCommandLine Parse(const std::string& line) {
  static std::vector<std::string> store;
  store.clear();
  store.reserve(64);
  return ParseCommandLine(Words(line, store));
}

TEST(CommandLine, TheProgramWithOrWithoutATable) {
  ParsedCommandLine none = Parse("");
  ASSERT_TRUE(none.line);
  EXPECT_EQ(none.line->command, Command::kProgram);
  EXPECT_FALSE(none.line->table_file);

  ParsedCommandLine file = Parse("../data/sales.csv");
  ASSERT_TRUE(file.line);
  EXPECT_EQ(file.line->command, Command::kProgram);
  EXPECT_EQ(file.line->table_file, "../data/sales.csv");

  ParsedCommandLine dashed = Parse("-- -odd.csv");
  ASSERT_TRUE(dashed.line);
  EXPECT_EQ(dashed.line->table_file, "-odd.csv");

  EXPECT_EQ(Parse("--help").line->command, Command::kHelp);
  EXPECT_EQ(Parse("-h").line->command, Command::kHelp);
  EXPECT_EQ(Parse("--version").line->command, Command::kVersion);
  EXPECT_EQ(Parse("chart --help").line->command, Command::kHelp);
}

TEST(CommandLine, ChartOptions) {
  ParsedCommandLine parsed =
      Parse("chart t.csv --kind=pie --column 3 --explode B --view positive -o out.png --raw");
  ASSERT_TRUE(parsed.line) << parsed.error;
  const ChartRequest& chart = parsed.line->chart;
  EXPECT_EQ(parsed.line->command, Command::kChart);
  EXPECT_EQ(chart.table, "t.csv");
  EXPECT_EQ(chart.kind, ChartKind::kPie);
  EXPECT_EQ(chart.column, 3);
  EXPECT_EQ(chart.explode, 'b');
  EXPECT_EQ(chart.view, PieView::kPositive);
  EXPECT_TRUE(chart.raw);
  EXPECT_EQ(chart.output, "out.png");

  ParsedCommandLine defaults = Parse("chart -o x.snap --kind bar t.vel");
  ASSERT_TRUE(defaults.line) << defaults.error;
  EXPECT_EQ(defaults.line->chart.column, 1);
  EXPECT_FALSE(defaults.line->chart.explode);
  EXPECT_EQ(defaults.line->chart.view, PieView::kPositive);
  EXPECT_FALSE(defaults.line->chart.raw);

  ParsedCommandLine convert = Parse("convert in.csv OUT.VEL");
  ASSERT_TRUE(convert.line);
  EXPECT_EQ(convert.line->command, Command::kConvert);
  EXPECT_EQ(convert.line->convert.input, "in.csv");
  EXPECT_EQ(convert.line->convert.output, "OUT.VEL");
}

TEST(CommandLine, WrongFormsSayWhy) {
  const struct {
    const char* line;
    const char* error;
  } kCases[] = {
      {"--window-size", "unknown option --window-size"},
      {"a.csv b.csv", "one table file at a time; \"b.csv\" is a second"},
      {"chart t.csv --kind donut -o x.png",
       "unknown chart kind \"donut\": use bar, column, line or pie"},
      {"chart t.csv -o x.png", "chart needs --kind bar, column, line or pie"},
      {"chart t.csv --kind bar", "chart needs -o OUT (.png, .pbm or a snapshot file)"},
      {"chart --kind bar -o x.png", "chart needs a table file"},
      {"chart t.csv --kind bar -o", "-o needs a value"},
      {"chart t.csv --kind bar --column 0 -o x.png",
       "--column needs a column number (1 is the first column of values), not \"0\""},
      {"chart t.csv --kind bar --column 2x -o x.png",
       "--column needs a column number (1 is the first column of values), not \"2x\""},
      {"chart t.csv --kind line --column 2 -o x.png", "--column is for bar and pie charts"},
      {"chart t.csv --kind bar --explode a -o x.png", "--explode is for pie charts"},
      {"chart t.csv --kind pie --explode ab -o x.png",
       "--explode needs a wedge letter (a is the first row), not \"ab\""},
      {"chart t.csv --kind pie --view sideways -o x.png",
       "unknown view \"sideways\": use positive or negative"},
      {"chart t.csv --kind pie --view negative --explode a -o x.png",
       "--explode shows the whole pie; it has no negative view"},
      {"chart t.csv --kind bar --colour red -o x.png", "unknown option --colour for chart"},
      {"chart t.csv u.csv --kind bar -o x.png", "chart takes one table; \"u.csv\" is a second"},
      {"chart t.csv --kind bar --raw=yes -o x.png", "--raw takes no value"},
      {"convert in.csv", "convert needs two files: IN OUT.VEL"},
      {"convert in.csv --force OUT.VEL", "unknown option --force for convert"},
  };
  for (const auto& c : kCases) {
    ParsedCommandLine parsed = Parse(c.line);
    EXPECT_FALSE(parsed.line) << c.line;
    EXPECT_EQ(parsed.error, c.error) << c.line;
  }
}

}  // namespace
}  // namespace veldrix::app
