// `veldrix2 chart` draws exactly what the program draws: the snapshot it writes equals, byte for
// byte, the file F writes in the program on the same chart, reached with the user's own keys.
#include "app/chart_command.h"

#include <gtest/gtest.h>

#include <span>

#include "app_test_support.h"
#include "platform/headless/headless_platform.h"
#include "platform/terminal/png_image.h"
#include "shell/program.h"
#include "table/table_file_import.h"

namespace veldrix::app {
namespace {

// Four rows and four columns, every value different, so that a wrong column or row shows.
constexpr const char* kTable =
    "Harvest,Wheat,Barley,Oats,Rye\n"
    "North,12,7,3.5,9\n"
    "South,4,15,8,2\n"
    "East,10,5,11,6\n"
    "West,3,9,2,14\n";

class ChartCommand : public testing::WorkFolder {
 protected:
  // The program started in the work folder (which holds a file of its name), the table
  // active, the keys pressed; what F wrote.
  std::string SnapshotByKeys(const std::string& keys) {
    Write("veldrix2", "program");
    const table::FileImport imported = table::ImportTableFileAt((folder_ / "t.csv").string());
    EXPECT_TRUE(imported.table) << imported.refusal;
    platform::headless::HeadlessPlatform machine;
    shell::Program program(machine.platform());
    shell::ConnectOperations(program);
    program.tables = *imported.table;
    machine.keyboard.Type(keys);
    try {
      shell::RunProgram(program);
    } catch (const platform::KeyScriptEnded&) {
    }
    std::string snapshot = Read("GRAFSHOT.000");
    std::filesystem::remove(folder_ / "GRAFSHOT.000");
    std::filesystem::remove(folder_ / "veldrix2");
    return snapshot;
  }
};

TEST_F(ChartCommand, WritesTheSnapshotThatFWritesInTheProgram) {
  Write("t.csv", kTable);
  const struct {
    const char* name;
    const char* arguments;
    // Graph Options Menu, N and Enter (snapshots on, GRAFSHOT.000), the chart, F.
    const char* keys;
  } kCases[] = {
      {"bar of column 2", "--kind bar --column 2", "\"C\" \"N\" Enter \"B\" \"2\" \"F\""},
      {"column", "--kind column", "\"C\" \"N\" Enter \"C\" \"F\""},
      {"line", "--kind line", "\"C\" \"N\" Enter \"L\" \"F\""},
      {"pie of column 1", "--kind pie --column 1", "\"C\" \"N\" Enter \"P\" \"1\" \"F\""},
      {"exploded pie, wedge b", "--kind pie --explode b",
       "\"C\" \"N\" Enter \"P\" \"1\" Enter \"Y\" \"b\" \"F\""},
  };
  for (const auto& c : kCases) {
    const std::string by_keys = SnapshotByKeys(c.keys);
    ASSERT_EQ(by_keys.size(), 16384u) << c.name;
    const Run run = Program(std::string("chart t.csv ") + c.arguments + " -o OUT.SNP");
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.name;
    EXPECT_TRUE(Read("OUT.SNP") == by_keys) << c.name << ": the snapshots differ";
    EXPECT_NE(by_keys.find_first_not_of('\0'), std::string::npos) << c.name << ": empty chart";
  }
}

TEST_F(ChartCommand, PngAndPbmShowTheSameChart) {
  Write("t.csv", kTable);
  ASSERT_EQ(Program("chart t.csv --kind pie -o pie.snap").status, 0);
  ASSERT_EQ(Program("chart t.csv --kind pie -o pie.png").status, 0);
  ASSERT_EQ(Program("chart t.csv --kind pie --raw -o raw.PNG").status, 0);
  ASSERT_EQ(Program("chart t.csv --kind pie -o pie.pbm").status, 0);
  const std::string snapshot = Read("pie.snap");
  ASSERT_EQ(snapshot.size(), 16384u);
  const std::span<const uint8_t, platform::kGraphicsBytes> memory(
      reinterpret_cast<const uint8_t*>(snapshot.data()), platform::kGraphicsBytes);
  const std::vector<uint8_t> png = platform::terminal::EncodePng(memory);
  const std::vector<uint8_t> raw = platform::terminal::EncodePng(
      memory, platform::terminal::PngInk::kWhiteOnBlack, platform::terminal::PngShape::kRaw);
  EXPECT_TRUE(Read("pie.png") == std::string(png.begin(), png.end()));
  EXPECT_TRUE(Read("raw.PNG") == std::string(raw.begin(), raw.end()));

  // The PBM: 640 x 200, the first even row from byte 0 of the snapshot, inverted (PBM's 1 is
  // black), the second row from byte 8192.
  const std::string pbm = Read("pie.pbm");
  const std::string header = "P4\n640 200\n";
  ASSERT_EQ(pbm.size(), header.size() + 16000);
  EXPECT_EQ(pbm.substr(0, header.size()), header);
  for (size_t i = 0; i < 80; ++i) {
    EXPECT_EQ(static_cast<uint8_t>(pbm[header.size() + i]), static_cast<uint8_t>(~snapshot[i]));
    EXPECT_EQ(static_cast<uint8_t>(pbm[header.size() + 80 + i]),
              static_cast<uint8_t>(~snapshot[8192 + i]));
  }
}

TEST_F(ChartCommand, TheNegativeViewOfAPie) {
  Write("n.csv", "Profit,Q1,Q2\nA,3,5\nB,-1,6\n");
  const Run run = Program("chart n.csv --kind pie --view negative -o neg.snap");
  ASSERT_EQ(run.status, 0) << run.err;
  Write("veldrix2", "program");
  const table::FileImport imported = table::ImportTableFileAt("n.csv");
  ASSERT_TRUE(imported.table);
  platform::headless::HeadlessPlatform machine;
  shell::Program program(machine.platform());
  shell::ConnectOperations(program);
  program.tables = *imported.table;
  machine.keyboard.Type("\"C\" \"N\" Enter \"P\" \"1\" Enter \"F\"");
  try {
    shell::RunProgram(program);
  } catch (const platform::KeyScriptEnded&) {
  }
  EXPECT_TRUE(Read("GRAFSHOT.000") == Read("neg.snap"));
}

TEST_F(ChartCommand, RefusalsAreOneLineWithStatusTwoAndWriteNothing) {
  Write("t.csv", kTable);
  Write("neg.csv", "Profit,Q1,Q2\nA,3,5\nB,-1,6\n");
  Write("one.csv", "Solo,Q1\nA,3\n");
  Write("bad.csv", "T,A,B\nx,1,2\ny,n/a,3\n");
  Write("empty.csv", "");
  const struct {
    const char* arguments;
    const char* error;
  } kCases[] = {
      {"chart neg.csv --kind line -o out.png",
       "veldrix2: neg.csv: Line Chart Cannot Print Negative Values\n"},
      {"chart t.csv --kind bar --column 5 -o out.png",
       "veldrix2: t.csv: column 5 is out of range: the table has 4 columns of values\n"},
      {"chart t.csv --kind pie --explode e -o out.png",
       "veldrix2: t.csv: wedge e is out of range: the table has 4 rows (wedges a to d)\n"},
      {"chart one.csv --kind pie --explode a -o out.png",
       "veldrix2: one.csv: a pie of one row has no exploded view\n"},
      {"chart t.csv --kind pie --view negative -o out.png",
       "veldrix2: t.csv: column 1 has no negative values: its pie has no negative view\n"},
      {"chart bad.csv --kind bar -o out.png",
       "veldrix2: bad.csv: row 3, column B: \"n/a\" is not a number\n"},
      {"chart empty.csv --kind bar -o out.png", "veldrix2: empty.csv: the file holds no table\n"},
      {"chart missing.csv --kind bar -o out.png",
       "veldrix2: missing.csv: No such file or directory\n"},
      {"chart t.csv --kind bar --raw -o out.pbm",
       "veldrix2: --raw is for PNG files (OUT ending in .png)\n"},
      {"chart t.csv --kind radar -o out.png",
       "veldrix2: unknown chart kind \"radar\": use bar, column, line or pie (veldrix2 --help "
       "tells more)\n"},
  };
  for (const auto& c : kCases) {
    const Run run = Program(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.error) << c.arguments;
    EXPECT_FALSE(Exists("out.png") || Exists("out.pbm")) << c.arguments;
  }
}

TEST_F(ChartCommand, ABarChartWithoutBarsIsRefused) {
  Write("nolabel.csv", "T,A,B\n,1,2\ny,3,4\n");
  const Run run = Program("chart nolabel.csv --kind bar -o out.png");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "veldrix2: nolabel.csv: the first row label is empty: the bar chart has no bars\n");
  EXPECT_FALSE(Exists("out.png"));
}

TEST_F(ChartCommand, AnExistingOutputIsReplacedWhole) {
  Write("t.csv", kTable);
  Write("out.snap", std::string(40000, 'x'));
  std::filesystem::permissions(folder_ / "out.snap", std::filesystem::perms(0640));
  ASSERT_EQ(Program("chart t.csv --kind column -o out.snap").status, 0);
  EXPECT_EQ(Read("out.snap").size(), 16384u);
  EXPECT_EQ(std::filesystem::status(folder_ / "out.snap").permissions(),
            std::filesystem::perms(0640));
  // Only the tables and the output: no temporary file left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 2);
}

}  // namespace
}  // namespace veldrix::app
