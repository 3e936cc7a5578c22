// The command line as words: what each form asks for, and the one-line reason for a wrong one.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace veldrix::app {
namespace {

// Splits at whitespace only: quotes mean nothing here, and no word can come out empty or hold a
// blank. The views are made once every word is in the store, because growing the vector moves its
// strings and would leave earlier views dangling. The caller has to keep the store alive and
// unchanged for as long as it uses the views.
std::vector<std::string_view> Words(const std::string& line, std::vector<std::string>& store) {
  std::istringstream in(line);
  for (std::string word; in >> word;) store.push_back(word);
  return {store.begin(), store.end()};
}

platform::Result<CommandLine> Parse(const std::string& line) {
  // Static, so the words outlive the call; the next Parse clears them. Anything in a result that
  // views a word is readable only until then, which is why each test below finishes with one
  // result before parsing the next line.
  static std::vector<std::string> store;
  store.clear();
  store.reserve(64);
  return ParseCommandLine(Words(line, store));
}

// No words at all is a valid line: it asks for the program without a table, and table_file stays
// unset rather than becoming an empty name.
TEST(CommandLine, TheProgramWithOrWithoutATable) {
  platform::Result<CommandLine> none = Parse("");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->command, Command::kProgram);
  EXPECT_FALSE(none->table_file);

  platform::Result<CommandLine> file = Parse("../data/sales.csv");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->command, Command::kProgram);
  EXPECT_EQ(file->table_file, "../data/sales.csv");

  // "--" ends the options, so the next word is taken as a file name although it begins with a
  // dash.
  platform::Result<CommandLine> dashed = Parse("-- -odd.csv");
  ASSERT_TRUE(dashed);
  EXPECT_EQ(dashed->table_file, "-odd.csv");

  EXPECT_EQ(Parse("--help")->command, Command::kHelp);
  EXPECT_EQ(Parse("-h")->command, Command::kHelp);
  EXPECT_EQ(Parse("--version")->command, Command::kVersion);
  // Help wins over the checks of the chart form: this line has neither a table nor --kind, and
  // either lack is an error without --help.
  EXPECT_EQ(Parse("chart --help")->command, Command::kHelp);
}

TEST(CommandLine, ChartOptions) {
  platform::Result<CommandLine> parsed =
      Parse("chart t.csv --kind=pie --column 3 --explode B --view positive -o out.png --raw");
  ASSERT_TRUE(parsed) << parsed.error().why;
  const ChartCommandRequest& chart = parsed->chart;
  EXPECT_EQ(parsed->command, Command::kChart);
  EXPECT_EQ(chart.table, "t.csv");
  EXPECT_EQ(chart.kind, ChartKind::kPie);
  EXPECT_EQ(chart.column, "3");
  EXPECT_EQ(chart.explode, 'b');
  EXPECT_EQ(chart.view, PieView::kPositive);
  EXPECT_TRUE(chart.raw);
  EXPECT_EQ(chart.output, "out.png");

  platform::Result<CommandLine> more =
      Parse("chart - --kind bar --column=Oct --title Sales --scale 2 --format png -o -");
  ASSERT_TRUE(more) << more.error().why;
  EXPECT_EQ(more->chart.table, "-");
  EXPECT_EQ(more->chart.column, "Oct");
  EXPECT_EQ(more->chart.title, "Sales");
  EXPECT_EQ(more->chart.scale, 2);
  EXPECT_EQ(more->chart.format, OutputFormat::kPng);
  EXPECT_EQ(more->chart.output, "-");

  // No -o: the terminal, or the text rendition in a pipe.
  platform::Result<CommandLine> shown = Parse("chart t.csv --kind pie --color never");
  ASSERT_TRUE(shown) << shown.error().why;
  EXPECT_FALSE(shown->chart.output);
  EXPECT_EQ(shown->chart.color, ColorChoice::kNever);

  platform::Result<CommandLine> defaults = Parse("chart -o x.000 --kind bar t.vel");
  ASSERT_TRUE(defaults) << defaults.error().why;
  EXPECT_FALSE(defaults->chart.column);
  EXPECT_EQ(defaults->chart.scale, 1);
  EXPECT_FALSE(defaults->chart.explode);
  EXPECT_EQ(defaults->chart.view, PieView::kPositive);
  EXPECT_FALSE(defaults->chart.raw);

  platform::Result<CommandLine> convert = Parse("convert in.csv OUT.VEL");
  ASSERT_TRUE(convert);
  EXPECT_EQ(convert->command, Command::kConvert);
  EXPECT_EQ(convert->convert.input, "in.csv");
  EXPECT_EQ(convert->convert.output, "OUT.VEL");
}

TEST(CommandLine, EncodingHoldsForEveryCommandThatReadsATable) {
  const struct {
    const char* line;
    Command command;
    std::optional<platform::TextEncoding> encoding;
  } kCases[] = {
      {"--encoding cp437 old.slk", Command::kProgram, platform::TextEncoding::kCp437},
      {"chart t.csv --encoding=CP1252 --kind bar", Command::kChart,
       platform::TextEncoding::kCp1252},
      {"convert --encoding utf-8 in.dif out.vel", Command::kConvert, platform::TextEncoding::kUtf8},
      {"convert in.dif out.vel", Command::kConvert, std::nullopt},
      // After "--" it is a file's name.
      {"convert -- --encoding cp437", Command::kConvert, std::nullopt},
  };
  for (const auto& c : kCases) {
    const platform::Result<CommandLine> parsed = Parse(c.line);
    ASSERT_TRUE(parsed) << c.line << ": " << parsed.error().why;
    EXPECT_EQ(parsed->command, c.command) << c.line;
    EXPECT_EQ(parsed->encoding, c.encoding) << c.line;
  }
  EXPECT_EQ(Parse("convert -- --encoding cp437")->convert.input, "--encoding");
  EXPECT_EQ(Parse("--encoding latin1 a.slk").error().why,
            "unknown --encoding \"latin1\": use utf-8, cp437 or cp1252");
  EXPECT_EQ(Parse("a.slk --encoding").error().why, "--encoding needs utf-8, cp437 or cp1252");
  EXPECT_EQ(Parse("--encoding cp437 --encoding=cp437 a.slk").error().why,
            "--encoding is given twice; give each option once");
}

TEST(CommandLine, WrongFormsSayWhy) {
  const struct {
    const char* line;
    const char* error;
  } kCases[] = {
      {"--window-size", "unknown option --window-size"},
      {"a.csv b.csv", "one table file at a time; \"b.csv\" is a second"},
      {"chart t.csv --kind donut -o x.png",
       "unknown chart kind \"donut\": use bar, column (stacked), line or pie"},
      {"chart t.csv --kind stacked -o x.png",
       "there is no chart kind \"stacked\": column is the stacked chart (--kind column)"},
      {"chart t.csv -o x.png", "chart needs --kind bar, column, line or pie"},
      {"chart --kind bar -o x.png", "chart needs a table file (- for standard input)"},
      {"chart t.csv --kind bar -o", "-o needs a value"},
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
      {"chart t.csv --kind bar --kind pie -o x.png",
       "--kind is given twice; give each option once"},
      {"chart t.csv --kind bar -o a.png --output b.png",
       "--output is given twice; give each option once"},
      {"chart t.csv --kind bar --raw --raw -o x.png",
       "--raw is given twice; give each option once"},
      {"chart t.csv --kind bar --scale 5 -o x.png",
       "--scale needs a whole number from 1 to 4, not \"5\""},
      {"chart t.csv --kind bar --scale 2 -o x.pbm",
       "--scale is for PNG, SVG and PDF files and pictures in the terminal"},
      {"chart t.csv --kind bar --theme sepia -o x.svg",
       "unknown --theme \"sepia\": use screen, light or dark"},
      {"chart t.csv --kind bar --theme light -o x.txt",
       "--theme is for PNG, SVG and PDF files (-o OUT.png, OUT.svg or OUT.pdf)"},
      {"chart t.csv --kind bar --theme light",
       "--theme is for PNG, SVG and PDF files (-o OUT.png, OUT.svg or OUT.pdf)"},
      {"chart t.csv --kind bar -o x.jpg",
       "x.jpg: the chart is written as .png, .svg, .pdf, .pbm, .txt, or the snapshot (a name "
       "ending in .000 to .999, or without an extension); --format names one whatever the "
       "name"},
      {"chart t.csv --kind bar --format jpeg",
       "unknown format \"jpeg\": use png, svg, pdf, pbm, snapshot or text"},
      {"chart t.csv --kind bar --raw -o x.txt",
       "--raw is for PNG files (OUT ending in .png, or --format png)"},
      {"chart t.csv --kind bar --raw", "--raw is for PNG files: give -o OUT.png or --format png"},
      {"chart t.csv --kind bar --color always -o x.png", "--color is for the text rendition"},
      {"chart t.csv --kind bar --window -o x.png", "unknown option --window for chart"},
      {"--window --window", "--window is given twice; give each option once"},
      {"--window=yes", "--window takes no value"},
      {"-",
       "the program takes its keys from the terminal, so its table is a file; - (standard "
       "input) is for chart and convert"},
      {"convert in.csv", "convert needs two files: IN OUT"},
      {"convert in.csv --force OUT.VEL", "unknown option --force for convert"},
      {"convert in.csv --force=yes OUT.VEL", "unknown option --force=yes for convert"},
      {"--rows 1-12", "--rows says how a table file is read: name the file"},
      {"t.csv --rows 1-3 --rows 4", "--rows is given twice; give each option once"},
      {"chart t.csv --kind bar --rows 1,,2",
       "--rows needs numbers, ranges (19-30) or labels "
       "separated by commas, not \"1,,2\""},
      {"chart t.csv --kind bar --columns 30-19",
       "--columns range \"30-19\" runs backwards; write it 19-30"},
      {"convert t.csv o.VEL --rows 0", "--rows counts from 1 (the first of the values), not \"0\""},
      {"convert t.csv o.VEL --header maybe",
       "--header needs yes (row 1 holds the labels) or no, not \"maybe\""},
      {"convert t.csv o.VEL --sheet", "--sheet needs a value"},
  };
  for (const auto& c : kCases) {
    platform::Result<CommandLine> parsed = Parse(c.line);
    EXPECT_EQ(parsed ? std::string("accepted") : parsed.error().why, c.error) << c.line;
  }
}

// --sheet, --header, --rows and --columns say how the table is read, for every command alike.
TEST(CommandLine, ReadOptionsForEveryCommand) {
  const struct {
    const char* line;
    const table::ReadOptions& (*reading)(const CommandLine&);
  } kCases[] = {
      {"t.xlsx --sheet Q2 --header no --rows 19-30,Oslo --columns=Orders,2 --window",
       [](const CommandLine& l) -> const table::ReadOptions& { return l.reading; }},
      {"chart t.xlsx --kind bar --sheet Q2 --header no --rows 19-30,Oslo --columns Orders,2",
       [](const CommandLine& l) -> const table::ReadOptions& { return l.chart.reading; }},
      {"convert --sheet=Q2 t.xlsx --header no out.VEL --rows 19-30,Oslo --columns Orders,2",
       [](const CommandLine& l) -> const table::ReadOptions& { return l.convert.reading; }},
  };
  for (const auto& c : kCases) {
    platform::Result<CommandLine> parsed = Parse(c.line);
    ASSERT_TRUE(parsed) << c.line << ": " << parsed.error().why;
    const table::ReadOptions& reading = c.reading(*parsed);
    EXPECT_EQ(reading.sheet, "Q2") << c.line;
    EXPECT_EQ(reading.layout.header, table::HeaderChoice::kNo) << c.line;
    const std::vector<table::BlockItem>& rows = reading.layout.block.rows;
    ASSERT_EQ(rows.size(), 2u) << c.line;
    EXPECT_EQ(rows[0].first, 19u);
    EXPECT_EQ(rows[0].last, 30u);
    EXPECT_TRUE(rows[1].IsLabel());
    EXPECT_EQ(rows[1].key, "oslo");
    ASSERT_EQ(reading.layout.block.columns.size(), 2u) << c.line;
    EXPECT_EQ(reading.layout.block.columns[0].text, "Orders");
    EXPECT_EQ(reading.layout.block.columns[1].first, 2u);
  }
  const platform::Result<CommandLine> convert = Parse("convert --sheet=Q2 t.xlsx out.VEL");
  ASSERT_TRUE(convert);
  EXPECT_EQ(convert->convert.input, "t.xlsx");
  EXPECT_EQ(convert->convert.output, "out.VEL");
  const platform::Result<CommandLine> dashed = Parse("-- --rows=odd.csv");
  ASSERT_TRUE(dashed) << dashed.error().why;
  EXPECT_EQ(dashed->table_file, "--rows=odd.csv");
}

// The flag counts before or after the table. The same word is plain text in two places: as the
// value of -o, and after "--".
TEST(CommandLine, WindowIsAnOptionInItsPlace) {
  platform::Result<CommandLine> before = Parse("--window t.csv");
  ASSERT_TRUE(before) << before.error().why;
  EXPECT_TRUE(before->window);
  EXPECT_EQ(before->table_file, "t.csv");
  platform::Result<CommandLine> after = Parse("t.csv --window");
  ASSERT_TRUE(after) << after.error().why;
  EXPECT_TRUE(after->window);
  EXPECT_FALSE(Parse("t.csv")->window);
  // An option's value is the value, whatever it looks like.
  platform::Result<CommandLine> value = Parse("chart t.csv --kind bar -o --window");
  ASSERT_TRUE(value) << value.error().why;
  EXPECT_EQ(value->chart.output, "--window");
  // After "--" it is a file's name.
  platform::Result<CommandLine> file = Parse("-- --window");
  ASSERT_TRUE(file) << file.error().why;
  EXPECT_FALSE(file->window);
  EXPECT_EQ(file->table_file, "--window");
}

// These words go to ParseCommandLine directly, because Words splits at blanks and cannot produce
// an empty one. An empty value differs from a missing one: -o as the last word "needs a value", -o
// followed by "" "needs a file name". The message says -o even when --output= was written.
TEST(CommandLine, EmptyWordsAreRefused) {
  const struct {
    std::vector<std::string_view> words;
    const char* error;
  } kCases[] = {
      {{"chart", "t.csv", "--kind", "bar", "-o", ""},
       "-o needs a file name (- for standard output)"},
      {{"chart", "t.csv", "--kind", "bar", "--output="},
       "-o needs a file name (- for standard output)"},
      {{"chart", "t.csv", "--kind", "bar", "--column", ""},
       "--column needs a column number or label"},
      {{"convert", "in.csv", ""}, "convert needs file names, not an empty word"},
      {{""}, "the table file's name is empty"},
  };
  for (const auto& c : kCases) {
    const platform::Result<CommandLine> parsed = ParseCommandLine(c.words);
    EXPECT_EQ(parsed ? std::string("accepted") : parsed.error().why, c.error);
  }
}

TEST(CommandLine, FormatByName) {
  const struct {
    const char* name;
    std::optional<OutputFormat> format;
  } kCases[] = {
      {"-", OutputFormat::kPng},
      {"/dev/stdout", OutputFormat::kPng},
      {"/dev/fd/63", OutputFormat::kPng},
      {"a.PNG", OutputFormat::kPng},
      {"a.pbm", OutputFormat::kPbm},
      {"pie.txt", OutputFormat::kText},
      {"report/pie.svg", OutputFormat::kSvg},
      {"PIE.PDF", OutputFormat::kPdf},
      {"GRAFSHOT.000", OutputFormat::kSnapshot},
      {"GRAFSHOT.999", OutputFormat::kSnapshot},
      {"GRAFSHOT", OutputFormat::kSnapshot},
      {"/dev/full", OutputFormat::kSnapshot},
      {"charts.d/GRAFSHOT", OutputFormat::kSnapshot},  // the folder's dot is no extension
      {".hidden", OutputFormat::kSnapshot},
      {"x.jpg", std::nullopt},
      {"x.gif", std::nullopt},
      {"x.webp", std::nullopt},
      {"x.snap", std::nullopt},
      {"x.0001", std::nullopt},
      {"x.00a", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(FormatForName(c.name), c.format) << c.name;
}

TEST(CommandLine, ThemeAndVectorFormats) {
  platform::Result<CommandLine> svg =
      Parse("chart t.csv --kind pie --theme light --scale 3 -o x.svg");
  ASSERT_TRUE(svg) << svg.error().why;
  EXPECT_EQ(svg->chart.theme, PictureTheme::kLight);
  EXPECT_EQ(svg->chart.scale, 3);
  platform::Result<CommandLine> pdf = Parse("chart t.csv --kind bar --format pdf -o out.bin");
  ASSERT_TRUE(pdf) << pdf.error().why;
  EXPECT_EQ(pdf->chart.format, OutputFormat::kPdf);
  EXPECT_EQ(pdf->chart.theme, PictureTheme::kScreen);
  // --format says what an unknown extension cannot.
  EXPECT_TRUE(Parse("chart t.csv --kind bar --format snapshot -o x.jpg"));
}

}  // namespace
}  // namespace veldrix::app
