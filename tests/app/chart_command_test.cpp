// `veldrix2 chart` as a user runs it: the chart function's picture in every format, from a
// file or a pipe, to a file, a pipe, a FIFO or a device; refusals as one line and status 2.
#include "app/chart_command.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <span>
#include <thread>

#include "app_test_support.h"
#include "charts/render_chart.h"
#include "platform/host/png_image.h"
#include "platform/picture/tile_looks.h"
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

// Gives the tests their own name while each one still gets a fresh work folder from the fixture.
class ChartCommand : public testing::WorkFolder {};

// The PNG's width and height, from its header.
std::pair<uint32_t, uint32_t> PngSize(const std::string& png) {
  // Reads four bytes, highest first, as PNG stores its numbers. The inner cast to uint8_t keeps a
  // signed char of 0x80 or more from spreading its sign bit over the upper bytes.
  auto at = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<uint8_t>(png[i])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[i + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[i + 2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[i + 3]));
  };
  // The height takes bytes 20 to 23, so 24 bytes are the least that both reads need; a shorter or
  // empty file gives 0 x 0, which no expected size equals.
  if (png.size() < 24) return {0, 0};
  return {at(16), at(20)};
}

TEST_F(ChartCommand, PngAndPbmShowTheSameChart) {
  Write("t.csv", kTable);
  ASSERT_EQ(Program("chart t.csv --kind pie -o pie.000").status, 0);
  ASSERT_EQ(Program("chart t.csv --kind pie -o pie.png").status, 0);
  ASSERT_EQ(Program("chart t.csv --kind pie --raw -o raw.PNG").status, 0);
  ASSERT_EQ(Program("chart t.csv --kind pie -o pie.pbm").status, 0);
  const std::string snapshot = Read("pie.000");
  ASSERT_EQ(snapshot.size(), 16384u);
  const std::span<const uint8_t, platform::kGraphicsBytes> memory(
      reinterpret_cast<const uint8_t*>(snapshot.data()), platform::kGraphicsBytes);
  const std::vector<uint8_t> png = platform::host::EncodePng(memory);
  const std::vector<uint8_t> raw = platform::host::EncodePng(
      memory, platform::host::PngInk::kWhiteOnBlack, platform::host::PngShape::kRaw);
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
       "veldrix2: --raw is for PNG files (OUT ending in .png, or --format png) (veldrix2 --help "
       "tells more)\n"},
      {"chart t.csv --kind bar --column Spelt -o out.png",
       "veldrix2: t.csv: no column label begins with \"Spelt\"; the columns are 1 \"Wheat\", 2 "
       "\"Barley\", 3 \"Oats\", 4 \"Rye\"\n"},
      {"chart t.csv --kind bar --column '' -o out.png",
       "veldrix2: --column needs a column number or label (veldrix2 --help tells more)\n"},
      {"chart t.csv --kind bar -o ''",
       "veldrix2: -o needs a file name (- for standard output) (veldrix2 --help tells more)\n"},
      {"chart t.csv --kind bar --kind pie -o out.png",
       "veldrix2: --kind is given twice; give each option once (veldrix2 --help tells more)\n"},
      {"chart t.csv --kind radar -o out.png",
       "veldrix2: unknown chart kind \"radar\": use bar, column (stacked), line or pie (veldrix2 "
       "--help tells more)\n"},
      // A name the program does not write is refused before the table is read.
      {"chart missing.csv --kind bar -o out.jpg",
       "veldrix2: out.jpg: the chart is written as .png, .svg, .pdf, .pbm, .txt, or the snapshot "
       "(a name ending in .000 to .999, or without an extension); --format names one whatever "
       "the name (veldrix2 --help tells more)\n"},
  };
  for (const auto& c : kCases) {
    const Run run = Program(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.error) << c.arguments;
    EXPECT_FALSE(Exists("out.png") || Exists("out.pbm") || Exists("out.jpg")) << c.arguments;
  }
}

// Only the first row lacks its label; the second is complete, and still no chart is drawn.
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
  Write("out.000", std::string(40000, 'x'));
  std::filesystem::permissions(folder_ / "out.000", std::filesystem::perms(0640));
  ASSERT_EQ(Program("chart t.csv --kind column -o out.000").status, 0);
  EXPECT_EQ(Read("out.000").size(), 16384u);
  EXPECT_EQ(std::filesystem::status(folder_ / "out.000").permissions(),
            std::filesystem::perms(0640));
  // Only the tables and the output: no temporary file left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 2);
}

TEST_F(ChartCommand, WritesTheChartFunctionsPicture) {
  Write("t.csv", kTable);
  ASSERT_EQ(Program("chart t.csv --kind bar --column 2 -o OUT.001").status, 0);
  const platform::Result<table::FileImport> imported = table::ImportTableFileAt("t.csv");
  ASSERT_TRUE(imported);
  charts::ChartRequest request;
  request.kind = charts::ChartKind::kBar;
  request.column = 2;
  const platform::Result<charts::ChartSnapshot> chart =
      charts::ChartSnapshotOf(imported->table, request);
  ASSERT_TRUE(chart);
  EXPECT_TRUE(Read("OUT.001") == std::string(chart->begin(), chart->end()));
}

TEST_F(ChartCommand, PipesInAndOut) {
  Write("t.csv", kTable);
  ASSERT_EQ(Program("chart t.csv --kind bar -o b.png").status, 0);
  // An input ending in "|" is put before the program. The shell reports the status of a pipeline's
  // last command, so the status is still the program's and not that of cat.
  const Run piped = Program("chart - --kind bar -o -", "cat t.csv |");
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_TRUE(piped.out == Read("b.png"));
  // --format wins over the name's extension; /dev/stdout is standard output, not a file.
  const Run snap = Program("chart t.csv --kind bar --format snapshot -o /dev/stdout");
  ASSERT_EQ(snap.status, 0) << snap.err;
  EXPECT_EQ(snap.out.size(), 16384u);
  // Both dashes stand for the standard streams here: the table comes in by redirection, and the
  // converted file is caught in run.out.
  const Run convert = Program("convert - -", "< t.csv");
  ASSERT_EQ(convert.status, 0) << convert.err;
  EXPECT_EQ(convert.out.substr(0, 5), "4,4\r\n");
  // With no file name to show, the message says "standard input" in its place.
  const Run refused = Program("chart - --kind bar -o x.png", "< /dev/null");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "veldrix2: standard input: the file holds no table\n");
}

// A sheet of 30 rows: refused whole, naming the options; a block of it charts as the same rows
// in a file of their own would. Rows without labels above them keep their first row, and say so.
TEST_F(ChartCommand, ABlockOfALargerTableAndATableWithoutLabels) {
  std::string tall = "Visits,Orders,Returns\n";
  std::string last = tall;
  for (int r = 1; r <= 30; ++r) {
    const std::string row = "Day " + std::to_string(r) + "," + std::to_string(r * 3) + "," +
                            std::to_string(r % 4) + "\n";
    tall += row;
    if (r >= 19) last += row;
  }
  Write("tall.csv", tall);
  Write("last.csv", last);
  const Run whole = Program("chart tall.csv --kind bar -o whole.png");
  EXPECT_EQ(whole.status, 2);
  EXPECT_EQ(whole.err,
            "veldrix2: tall.csv: 30 rows of values; a table holds at most 12: pick them with "
            "--rows (--rows 1-12 or --rows 19-30)\n");
  EXPECT_FALSE(Exists("whole.png"));
  ASSERT_EQ(Program("chart tall.csv --rows 19-30 --kind bar -o block.png").status, 0);
  ASSERT_EQ(Program("chart last.csv --kind bar -o last.png").status, 0);
  EXPECT_TRUE(Read("block.png") == Read("last.png"));

  const Run converted = Program("convert tall.csv - --rows '30,day 29' --columns=returns");
  ASSERT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(converted.out, "2,1\r\nVisits, Returns\r\nDay 30, 2\r\nDay 29, 1\r\n");

  Write("labelled.csv", "-,1\n/usr/bin,372756\n/usr/lib,1200\n");
  ASSERT_EQ(Program("chart labelled.csv --header yes --kind bar -o labelled.png").status, 0);
  const Run du =
      Program("chart - --kind bar -o du.png", "printf '/usr/bin,372756\\n/usr/lib,1200\\n' |");
  ASSERT_EQ(du.status, 0) << du.err;
  EXPECT_EQ(du.err, "veldrix2: standard input: row 1 holds numbers: taken as data, not labels\n");
  EXPECT_TRUE(Read("du.png") == Read("labelled.png"));
}

// 25 lines of 80 characters, as a terminal shows them.
void ExpectChartText(const std::string& text, const std::string& what) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each turn takes one line without its newline and moves start past it. Text after the last
  // newline is not collected, but it leaves start short of the size, which the next check reports.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << what << ": the last line ends in a newline";
  // Leaves only this helper when it fails; the calling test goes on.
  ASSERT_EQ(lines.size(), 25u) << what;
  for (const std::string& line : lines) {
    size_t characters = 0;
    // Counts UTF-8 characters by skipping the continuation bytes, whose top bits are 10: in C3 A9
    // the first byte counts and the second does not, which makes one character.
    for (const char c : line) characters += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
    EXPECT_EQ(characters, 80u) << what << ": " << line;
  }
}

// Without -o the chart goes to standard output as text. Program sends that to a file, so it is not
// a terminal and must hold no colour codes unless they are asked for.
TEST_F(ChartCommand, TextInAPipeAndInAFile) {
  Write("t.csv", kTable);
  const Run pie = Program("chart t.csv --kind pie");
  ASSERT_EQ(pie.status, 0) << pie.err;
  ExpectChartText(pie.out, "pie");
  EXPECT_EQ(pie.out.find('\x1b'), std::string::npos) << "no escape sequences in a pipe";
  EXPECT_NE(pie.out.find("Harvest"), std::string::npos) << "the chart's text as text";
  EXPECT_NE(pie.out.find("Legend"), std::string::npos);
  ASSERT_EQ(Program("chart t.csv --kind pie -o pie.txt").status, 0);
  // The extension .txt must choose the same text that a run without -o writes.
  EXPECT_EQ(Read("pie.txt"), pie.out);
  // Each series its own look: the four rows' tiles as four characters.
  for (int tile = 1; tile <= 4; ++tile) {
    EXPECT_NE(pie.out.find(platform::TileLook(tile).glyph), std::string::npos) << tile;
  }
  // "always" brings the colours even though the output is no terminal.
  const Run coloured = Program("chart t.csv --kind column --color=always");
  ASSERT_EQ(coloured.status, 0) << coloured.err;
  EXPECT_NE(coloured.out.find("\x1b[0;31m"), std::string::npos) << "tile 1 in red";
}

TEST_F(ChartCommand, ScaleTitleAndColumnByLabel) {
  Write("t.csv", kTable);
  ASSERT_EQ(Program("chart t.csv --kind pie --scale 2 -o big.png").status, 0);
  EXPECT_EQ(PngSize(Read("big.png")), std::make_pair(1280u, 960u));
  ASSERT_EQ(Program("chart t.csv --kind pie --scale 3 --raw -o raw.png").status, 0);
  EXPECT_EQ(PngSize(Read("raw.png")), std::make_pair(1920u, 600u));

  ASSERT_EQ(Program("chart t.csv --kind bar --column 3 -o n.000").status, 0);
  for (const char* label : {"Oats", "oa", "OATS"}) {
    ASSERT_EQ(Program(std::string("chart t.csv --kind bar --column ") + label + " -o l.000").status,
              0)
        << label;
    EXPECT_EQ(Read("l.000"), Read("n.000")) << label;
  }
  Write("q.csv", "Year,Q1,Q10,Q2\nA,1,2,3\nB,4,5,6\n");
  EXPECT_EQ(Program("chart q.csv --kind pie --column Q1 -o q1.000").status, 0)
      << "an exact label wins over the labels it begins";
  const Run ambiguous = Program("chart q.csv --kind pie --column Q -o q.000");
  EXPECT_EQ(ambiguous.status, 2);
  EXPECT_EQ(ambiguous.err,
            "veldrix2: q.csv: several column labels begin with \"Q\"; the columns are 1 \"Q1\", 2 "
            "\"Q10\", 3 \"Q2\"\n");

  // The title in place of the table's, in code page 437.
  ASSERT_EQ(Program("chart t.csv --kind column --title 'Récolte' -o t.000").status, 0);
  Write("r.csv",
        "Récolte,Wheat,Barley,Oats,Rye\nNorth,12,7,3.5,9\nSouth,4,15,8,2\n"
        "East,10,5,11,6\nWest,3,9,2,14\n");
  ASSERT_EQ(Program("chart r.csv --kind column -o r.000").status, 0);
  EXPECT_EQ(Read("t.000"), Read("r.000"));
}

// These are warnings, not refusals: the status stays 0 and the chart is still made.
TEST_F(ChartCommand, WholeNumberChartsSayWhatTheyDrawAsZero) {
  Write("small.csv", "T,A\nx,0.4\ny,0.2\nz,3\n");
  const Run bar = Program("chart small.csv --kind bar -o b.png");
  EXPECT_EQ(bar.status, 0);
  // Rows are counted with the heading line, so x is row 2 and y is row 3. The 3 in the last row is
  // whole already and is not named.
  EXPECT_EQ(bar.err,
            "veldrix2: warning: small.csv: the bar chart counts in whole numbers: row 2, column B "
            "(0.4) and row 3, column B (0.2) are drawn as 0\n");
  // Holds one fraction and one true 0. Only the 0.4 may be named, and the sentence must change to
  // "is drawn".
  Write("tiny.csv", "T,A,B\nx,0.4,0\n");
  const Run line = Program("chart tiny.csv --kind line -o l.png");
  EXPECT_EQ(line.status, 0);
  EXPECT_EQ(line.err,
            "veldrix2: warning: tiny.csv: the line chart counts in whole numbers: row 2, column B "
            "(0.4) is drawn as 0\n");
  EXPECT_EQ(Program("chart small.csv --kind pie -o p.png").err, "") << "a pie is exact";
}

// Tries outputs that are not plain files. A FIFO or character device is written into and stays
// what it is, a symbolic link is replaced by a regular file, and a folder, socket or block device
// is refused.
TEST_F(ChartCommand, OutputsThatAreNotRegularFiles) {
  Write("t.csv", kTable);
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(folder_ / "folder");
  // Making device nodes needs root, so those checks are left out for other users.
  const bool root = ::geteuid() == 0;
  if (root) {
    // Devices of our own, in the work folder: the null device and a loop disk's number.
    ASSERT_EQ(::mknod((folder_ / "null").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
    ASSERT_EQ(::mknod((folder_ / "disk").c_str(), S_IFBLK | 0600, makedev(7, 0)), 0);
  }
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = (folder_ / "sock").string();
  // Strictly less, so that a zero byte stays behind the path in the zeroed address.
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
  // Binding is what creates the socket's entry in the folder.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  Write("target.png", "kept");
  std::filesystem::create_symlink("target.png", folder_ / "link.png");

  std::string from_fifo;
  // Opening a FIFO for writing normally waits for a reader, so the reading runs in a thread of its
  // own and must start before the program does.
  std::thread reader([&] { from_fifo = Read("fifo"); });
  // A refused output gives status 2; /dev/full can be opened but fails on writing, which gives
  // status 1.
  const struct {
    const char* out;
    int status;
    const char* err;
  } kCases[] = {
      {"fifo", 0, ""},
      {"/dev/full", 1, "veldrix2: /dev/full: No space left on device\n"},
      {"folder", 2, "veldrix2: folder: is a folder\n"},
      {"sock", 2, "veldrix2: sock: is a socket\n"},
      {"link.png", 0, ""},
  };
  for (const auto& c : kCases) {
    // The format is named because most of these outputs have no extension to choose it; for
    // link.png it overrides the extension.
    const Run run = Program(std::string("chart t.csv --kind pie --format snapshot -o ") + c.out);
    EXPECT_EQ(run.status, c.status) << c.out;
    EXPECT_EQ(run.err, c.err) << c.out;
  }
  // from_fifo belongs to the thread until this returns. The thread ends once the writer has closed
  // the FIFO.
  reader.join();
  EXPECT_EQ(from_fifo.size(), 16384u);
  EXPECT_EQ(std::filesystem::status(folder_ / "fifo").type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(
      std::filesystem::is_regular_file(std::filesystem::symlink_status(folder_ / "link.png")))
      << "the link is replaced";
  EXPECT_EQ(Read("target.png"), "kept") << "its target is never written";
  if (root) {
    EXPECT_EQ(Program("chart t.csv --kind pie -o null").status, 0);
    // Still a character device, so the program wrote into the node and did not put a regular file
    // in its place.
    EXPECT_EQ(std::filesystem::status(folder_ / "null").type(),
              std::filesystem::file_type::character);
    const Run disk = Program("chart t.csv --kind pie -o disk");
    EXPECT_EQ(disk.status, 2);
    EXPECT_EQ(disk.err, "veldrix2: disk: is a block device; charts are not written onto disks\n");
  }
  // Refused before any work: the table is not even read.
  EXPECT_EQ(Program("chart missing.csv --kind pie -o folder").err,
            "veldrix2: folder: is a folder\n");
  ::close(sock);
}

// The cell is no number, so the error message quotes it. Its escape and bell bytes must appear as
// visible \x1b and \x07, or they would act on the terminal that shows the message.
TEST_F(ChartCommand, ControlCharactersInMessagesAreEscaped) {
  Write("evil.csv", "T,A\nx,\"\x1b]0;owned\x07\"\n");
  const Run run = Program("chart evil.csv --kind bar -o x.png");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\\x1b]0;owned\\x07"), std::string::npos) << run.err;
  // The shell's printf turns \n into a real line break inside the file name; the message must
  // write it as \n again to stay on one line.
  const Run name = Program("chart \"$(printf 'a\\nb.csv')\" --kind bar -o x.png");
  EXPECT_EQ(name.err, "veldrix2: a\\nb.csv: No such file or directory\n");
}

}  // namespace
}  // namespace veldrix::app
