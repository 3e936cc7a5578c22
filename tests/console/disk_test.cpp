// Disk services on a temporary folder: directory search, working directory, PATH search, whole
// files written and opened; and the print-screen service.
#include "console/disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/print_screen.h"
#include "support/headless_console.h"
#include "support/temp_folder.h"

namespace veldrix {
namespace {

namespace fs = std::filesystem;
using namespace console;

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteWhole(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A fresh folder, made the working directory for the test and removed afterwards.
class DiskFolder : public ::testing::Test {
 protected:
  void Touch(const std::string& name, const std::string& bytes = "x") {
    WriteWhole(folder_ / name, bytes);
  }
  // Every name the search gives for the pattern and mask, in order.
  std::vector<std::string> Find(const std::string& pattern, int mask,
                                std::vector<int>* attributes = nullptr) {
    // Besides collecting names this checks the code that ends the search: kFileNotFound when
    // FindFirst gave nothing, kNoMoreEntries once FindNext has run past the last name. When
    // attributes is given, its entries line up with the names.
    FileSearch search;
    std::vector<std::string> names;
    FindResult found = FindFirst(search, pattern, mask);
    for (; found.found(); found = FindNext(search)) {
      names.push_back(found.entry.name);
      if (attributes) attributes->push_back(found.entry.attribute);
    }
    EXPECT_EQ(found.code, names.empty() ? kFileNotFound : kNoMoreEntries) << pattern;
    return names;
  }

  // folder_ is initialised from temp_, so temp_ must stay declared first. It also makes the folder
  // current, which is why tests can use bare names.
  testing::TempFolder temp_;
  fs::path folder_ = temp_.path();
};

using Names = std::vector<std::string>;

class FileFind : public DiskFolder {
 protected:
  void SetUp() override {
    DiskFolder::SetUp();
    for (const char* name : {"REPORT.VEL", "data.vel", "verylongname.vel", "notes.txt", "README",
                             "GRAFSHOT", "GRAFSHOT.000", "GRAFSHOT.011", "a.b.c", ".hidden.vel"})
      Touch(name);
    fs::create_directory(folder_ / "OLD.VEL");
    ASSERT_EQ(mkfifo((folder_ / "pipe.vel").c_str(), 0666), 0);
  }
};

// Mask 39 is 1 + 2 + 4 + 32, the DOS bits for read-only, hidden, system and archive: it adds the
// dot file and the pipe. Mask 16 adds the directory, and plain files come with mask 0 too. The
// expected order ignores case: data.vel stands before OLD.VEL although O is below d in ASCII. A
// name splits at its last dot, so a.b.c has the extension c; * alone takes names without an
// extension, and *.* takes those as well.
TEST_F(FileFind, MatchesDosPatternsCaseInsensitivelyAndInByteOrder) {
  struct {
    const char* pattern;
    int mask;
    Names names;
  } const kCases[] = {
      {"*.VEL", 0, {"data.vel", "REPORT.VEL", "verylongname.vel"}},
      {"*.vel", 32, {"data.vel", "REPORT.VEL", "verylongname.vel"}},
      {"*.VEL", 39, {".hidden.vel", "data.vel", "pipe.vel", "REPORT.VEL", "verylongname.vel"}},
      {"*.VEL", 16, {"data.vel", "OLD.VEL", "REPORT.VEL", "verylongname.vel"}},
      {"report.vel", 32, {"REPORT.VEL"}},
      {"REP*.V*", 0, {"REPORT.VEL"}},
      {"R?ADME", 0, {"README"}},
      {"R?DME", 0, {}},
      {"GRAFSHOT.*", 39, {"GRAFSHOT", "GRAFSHOT.000", "GRAFSHOT.011"}},
      {"GRAFSHOT.0?1", 39, {"GRAFSHOT.011"}},
      {"GRAFSHOT.???", 0, {"GRAFSHOT", "GRAFSHOT.000", "GRAFSHOT.011"}},  // ? matches the end
      {"*", 0, {"GRAFSHOT", "README"}},                                   // no extension
      {"*.*",
       0,
       {"a.b.c", "data.vel", "GRAFSHOT", "GRAFSHOT.000", "GRAFSHOT.011", "notes.txt", "README",
        "REPORT.VEL", "verylongname.vel"}},
      {"a.b.*", 0, {"a.b.c"}},
      {"*.SLK", 39, {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(Find(c.pattern, c.mask), c.names) << c.pattern;
  // The pattern with its terminator, as the callers pass it.
  EXPECT_EQ(Find(std::string("REPORT.VEL\0junk", 15), 0), Names{"REPORT.VEL"});
}

TEST_F(FileFind, ReportsAttributesFromTheFileMode) {
  std::vector<int> attributes;
  Names names = Find("*.VEL", 39 | kAttrDirectory, &attributes);
  ASSERT_EQ(names, (Names{".hidden.vel", "data.vel", "OLD.VEL", "pipe.vel", "REPORT.VEL",
                          "verylongname.vel"}));
  // A leading dot gives hidden, a pipe gives system without archive, and a directory gives its own
  // bit without archive.
  EXPECT_EQ(attributes, (std::vector<int>{kAttrHidden | kAttrArchive, kAttrArchive, kAttrDirectory,
                                          kAttrSystem, kAttrArchive, kAttrArchive}));
}

TEST_F(FileFind, SearchesTheFolderBeforeTheLastSlash) {
  fs::create_directory(folder_ / "sub");
  WriteWhole(folder_ / "sub" / "INNER.VEL", "1");
  EXPECT_EQ(Find("sub/*.VEL", 0), Names{"INNER.VEL"});
  EXPECT_EQ(Find((folder_ / "sub" / "inner.vel").string(), 0), Names{"INNER.VEL"});

  FileSearch search;
  // A missing folder and an existing one without a match are told apart; the empty pattern after
  // the slash matches nothing.
  EXPECT_EQ(FindFirst(search, "nowhere/*.VEL", 39).code, kPathNotFound);
  EXPECT_EQ(FindFirst(search, "sub/", 39).code, kFileNotFound);
}

TEST_F(FileFind, FindNextEndsWith274) {
  FileSearch search;
  // One search object is reused through these steps. FindNext gives kNoMoreEntries before a start,
  // after a failed FindFirst and again when repeated past the end, so a loop may ask once too
  // often.
  EXPECT_EQ(FindNext(search).code, kNoMoreEntries);  // nothing started
  EXPECT_EQ(FindFirst(search, "*.SLK", 39).code, kFileNotFound);
  EXPECT_EQ(FindNext(search).code, kNoMoreEntries);
  const FindResult readme = FindFirst(search, std::string("README\0junk", 11), 0);
  ASSERT_TRUE(readme.found());
  EXPECT_EQ(readme.entry.name, "README");
  EXPECT_EQ(readme.entry.attribute, kAttrArchive);
  EXPECT_EQ(FindNext(search).code, kNoMoreEntries);
  EXPECT_EQ(FindNext(search).code, kNoMoreEntries);
}

// Root drops the group before the user, since after setuid it could no longer change the group.
// std::_Exit skips destructors, so the child does not remove the folder the parent still uses.
// Exit code 2 means the drop failed, 1 that the search gave something else.
TEST_F(FileFind, ReadOnlyMeansNotWritableByThisProcess) {
  Touch("LOCKED.VEL");
  fs::permissions(folder_ / "LOCKED.VEL",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // mkdtemp makes the folder with mode 0700, so it is opened up for the ordinary user the child
  // may turn into; data.vel is made writable for that user as the counterexample to LOCKED.VEL.
  fs::permissions(folder_, fs::perms::all);
  fs::permissions(folder_ / "data.vel", fs::perms::all);
  // The superuser may write anything; look as an ordinary user in a child process.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
        FileSearch search;
        const FindResult first = FindFirst(search, (folder_ / "*.VEL").string(), 0);
        const FindResult second = FindNext(search);
        bool read_only = first.found() && first.entry.name == "data.vel" &&
                         first.entry.attribute == kAttrArchive && second.found() &&
                         second.entry.name == "LOCKED.VEL" &&
                         second.entry.attribute == (kAttrArchive | kAttrReadOnly);
        std::_Exit(read_only ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The entry's type comes from the folder read; a link is looked at through, to what it points
// at, and one that points nowhere is left out, as is a folder behind a link.
TEST_F(FileFind, LinksCountAsWhatTheyPointAt) {
  fs::create_symlink("REPORT.VEL", folder_ / "LINKED.LNK");
  fs::create_symlink("OLD.VEL", folder_ / "DIRLINK.LNK");
  fs::create_symlink("nowhere.vel", folder_ / "DANGLING.LNK");
  fs::create_symlink("pipe.vel", folder_ / "PIPELINK.LNK");
  std::vector<int> attributes;
  EXPECT_EQ(Find("*.LNK", 39 | kAttrDirectory, &attributes),
            (Names{"DIRLINK.LNK", "LINKED.LNK", "PIPELINK.LNK"}));
  EXPECT_EQ(attributes, (std::vector<int>{kAttrDirectory, kAttrArchive, kAttrSystem}));
  EXPECT_EQ(Find("*.LNK", 0), Names{"LINKED.LNK"});
  EXPECT_EQ(Find("DANGLING.LNK", 39 | kAttrDirectory), Names{});
}

// Several patterns from one read of the folder give the names each pattern's search gives,
// sorted together; a name two patterns match comes once.
TEST_F(FileFind, OneReadForSeveralPatternsListsWhatEachSearchFinds) {
  Touch("Zeta.csv");
  Touch("alpha.TSV");
  const std::string_view patterns[] = {"*.VEL", "*.CSV", "*.TSV", "REPORT.*"};
  Names expected;
  for (const char* pattern : {"*.VEL", "*.CSV", "*.TSV"}) {
    for (const std::string& name : Find(pattern, 39)) expected.push_back(name);
  }
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    auto upper = [](std::string t) {
      for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return t;
    };
    return std::pair(upper(a), a) < std::pair(upper(b), b);
  });
  EXPECT_EQ(expected, (Names{".hidden.vel", "alpha.TSV", "data.vel", "pipe.vel", "REPORT.VEL",
                             "verylongname.vel", "Zeta.csv"}));
  const FolderMatches all = FindInFolder("", patterns, 39, ReadOnlyBit::kLeftOut);
  Names listed;
  for (const FoundEntry& entry : all.entries) listed.push_back(entry.name);
  EXPECT_EQ(all.code, kDiskDone);
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(FindInFolder(folder_.string(), patterns, 39, ReadOnlyBit::kLeftOut).entries.size(),
            expected.size());
  EXPECT_EQ(FindInFolder("nowhere", patterns, 39, ReadOnlyBit::kLeftOut).code, kPathNotFound);
  const std::string_view none[] = {"*.SLK"};
  EXPECT_EQ(FindInFolder("", none, 39, ReadOnlyBit::kLeftOut).code, kFileNotFound);
}

// The start-up check looks for the program's own file by its exact name.
TEST_F(FileFind, ExactNameFoundJudgesTheEntryAsTheSearchDoes) {
  const struct {
    const char* path;
    int mask;
    bool found;
  } kCases[] = {
      {"REPORT.VEL", 0, true},   {"report.vel", 0, false},  // the name as it is written
      {"OLD.VEL", 0, false},     {"OLD.VEL", kAttrDirectory, true},
      {"pipe.vel", 0, false},    {"pipe.vel", kAttrSystem, true},
      {".hidden.vel", 0, false}, {".hidden.vel", kAttrHidden, true},
      {"missing", 39, false},    {"", 39, false},
  };
  for (const auto& c : kCases) EXPECT_EQ(ExactNameFound(c.path, c.mask), c.found) << c.path;
  EXPECT_TRUE(ExactNameFound((folder_ / "README").string(), 0));
  EXPECT_TRUE(ExactNameFound(std::string("README\0junk", 11), 0));
}

// Name and extension are compared apart. A ? takes one character or the end of the part: in A?C
// against AC it takes the C, the pattern's own C then meets the end, and there is no match.
TEST(DosPattern, MatchesPartsSeparately) {
  EXPECT_TRUE(MatchesDosPattern("A*B.VEL", "AXYZ.VEL"));  // what follows '*' is not looked at
  EXPECT_FALSE(MatchesDosPattern("A?C", "AC"));
  EXPECT_TRUE(MatchesDosPattern("ABC?????", "abc"));
  EXPECT_FALSE(MatchesDosPattern("ABC", "ABCD"));
  EXPECT_FALSE(MatchesDosPattern("*.VEL", "REPORT.VELX"));
  EXPECT_TRUE(MatchesDosPattern("*.", "README"));
}

class DirCtl : public DiskFolder {};

TEST_F(DirCtl, ReportsTheWorkingDirectoryWithoutItsLeadingSlash) {
  const WorkingDirectory here = CurrentDirectory();
  EXPECT_EQ(here.code, kDiskDone);
  EXPECT_EQ(here.path, fs::current_path().string().substr(1));
  fs::current_path("/");
  EXPECT_EQ(CurrentDirectory().path, "");
}

TEST_F(DirCtl, MakesChangesToAndRemovesDirectories) {
  // Five bytes are the name plus its zero, so the calls also show that a name is cut at the
  // terminator.
  const std::string made("made\0", 5);
  EXPECT_EQ(MakeDirectory(made), kDiskDone);
  EXPECT_TRUE(fs::is_directory(folder_ / "made"));
  EXPECT_EQ(MakeDirectory(made), kAccessDenied);  // exists already

  EXPECT_EQ(ChangeDirectory(made), kDiskDone);
  // canonical resolves links in the temporary path, as the system does when it reports the current
  // folder.
  EXPECT_EQ(fs::current_path(), fs::canonical(folder_ / "made"));
  EXPECT_EQ(ChangeDirectory(".."), kDiskDone);

  WriteWhole(folder_ / "made" / "keep", "1");
  EXPECT_EQ(RemoveDirectory("made"), kAccessDenied);  // not empty
  fs::remove(folder_ / "made" / "keep");
  EXPECT_EQ(RemoveDirectory("made"), kDiskDone);
  EXPECT_FALSE(fs::exists(folder_ / "made"));

  EXPECT_EQ(ChangeDirectory("missing"), kPathNotFound);
  EXPECT_EQ(RemoveDirectory("missing"), kPathNotFound);
  EXPECT_EQ(MakeDirectory("missing/inner"), kPathNotFound);
  EXPECT_EQ(MakeDirectory(""), kPathNotFound);
}

// The folder first stays empty while second and third both hold the program, so a search has to
// pass over an entry without a match and stop at the earlier of two matches.
class FindPath : public DiskFolder {
 protected:
  void SetUp() override {
    DiskFolder::SetUp();
    fs::create_directory(folder_ / "first");
    fs::create_directory(folder_ / "second");
    fs::create_directory(folder_ / "third");
    WriteWhole(folder_ / "second" / "VELDRIX2.EXE", "MZ");
    WriteWhole(folder_ / "third" / "VELDRIX2.EXE", "MZ");
  }
  int Run(const std::string& name, std::optional<std::string> path, std::string& directory) {
    if (path) h.machine.system.env["PATH"] = *path;
    const PathSearch found = FINDPATH(h.machine.system, name, 39);
    if (found.code == kDiskDone) directory = found.directory;
    return found.code;
  }
  std::string Dir(const char* sub) { return (folder_ / sub).string(); }
  veldrix::testing::HeadlessConsole h;
};

TEST_F(FindPath, ReturnsThePathEntryAsWritten) {
  std::string directory = "unchanged";
  // Entries are separated by colons. The match comes back spelled as in PATH, with a trailing
  // slash or a relative form kept, while the program name is matched without regard to case.
  EXPECT_EQ(Run("VELDRIX2.EXE", Dir("first") + ":" + Dir("second"), directory), kDiskDone);
  EXPECT_EQ(directory, Dir("second"));
  EXPECT_EQ(Run("veldrix2.exe", Dir("first") + ":" + Dir("second") + "/", directory), kDiskDone);
  EXPECT_EQ(directory, Dir("second") + "/");
  EXPECT_EQ(Run("VELDRIX2.EXE", "second:third", directory), kDiskDone);  // relative entries
  EXPECT_EQ(directory, "second");
}

TEST_F(FindPath, LooksInTheWorkingDirectoryFirst) {
  Touch("VELDRIX2.EXE");
  std::string directory = "unchanged";
  // An empty directory stands for the working folder, which wins although second, on PATH, has the
  // file too. The preset text differs from it, so a call that wrote nothing would show.
  EXPECT_EQ(Run(std::string("VELDRIX2.EXE\0", 13), Dir("second"), directory), kDiskDone);
  EXPECT_EQ(directory, "");
}

// An empty entry ends the search, so first::second does not reach second although the program is
// there. A leading colon ends it before the first folder is tried.
TEST_F(FindPath, StopsAtAnEmptyEntryOrTheEndWith258) {
  struct {
    std::optional<std::string> path;
  } const kCases[] = {
      {Dir("first") + "::" + Dir("second")},
      {":" + Dir("second")},
      {""},
      {Dir("first")},
      {Dir("first") + ":"},
      {std::nullopt},  // no PATH at all
  };
  for (const auto& c : kCases) {
    std::string directory = "unchanged";
    // Run leaves PATH alone for nullopt, so the value of the case before has to go.
    h.machine.system.env.erase("PATH");
    EXPECT_EQ(Run("VELDRIX2.EXE", c.path, directory), kFileNotFound) << c.path.value_or("(unset)");
    EXPECT_EQ(directory, "unchanged");
  }
  std::string directory;
  EXPECT_EQ(Run("", Dir("second"), directory), kFileNotFound);
}

class FileIo : public DiskFolder {
 protected:
  // The i / 256 term shifts the pattern from block to block: byte 0 is 0 and byte 256 is 1792 + 1,
  // which is 1 modulo 256. Two neighbouring blocks of 256 bytes written in the wrong order would
  // show.
  std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return bytes;
  }
  // The names in the folder, so that a leftover temporary file shows.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // lstat looks at the name itself and does not follow a link. The mask keeps the nine permission
  // bits together with setuid, setgid and sticky.
  mode_t ModeOf(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(lstat((folder_ / name).c_str(), &info), 0) << name;
    return info.st_mode & 07777;
  }
};

TEST_F(FileIo, WritesTheWholeFileAndReplacesAnOldOne) {
  std::vector<uint8_t> screen = Pattern(16384);
  ASSERT_TRUE(WriteWholeFile(std::string("SHOT.000\0junk", 13), screen));
  EXPECT_EQ(ReadWhole(folder_ / "SHOT.000"), std::string(screen.begin(), screen.end()));
  std::vector<uint8_t> shorter(10, 'x');
  ASSERT_TRUE(WriteWholeFile("SHOT.000", shorter));
  EXPECT_EQ(ReadWhole(folder_ / "SHOT.000"), "xxxxxxxxxx");
  EXPECT_EQ(Names(), std::vector<std::string>{"SHOT.000"});
}

TEST_F(FileIo, ReplacesASymlinkAsANameAndNeverWritesThroughIt) {
  // Someone who may write into the folder plants a link to a file of the user's.
  const fs::path target = folder_ / "victim";
  WriteWhole(target, "precious");
  ASSERT_EQ(chmod(target.c_str(), 04777), 0);
  fs::create_symlink(target, folder_ / "SHOT.001");
  ASSERT_TRUE(WriteWholeFile("SHOT.001", Pattern(100)));
  EXPECT_EQ(ReadWhole(target), "precious");
  EXPECT_FALSE(fs::is_symlink(folder_ / "SHOT.001"));
  EXPECT_EQ(fs::file_size(folder_ / "SHOT.001"), 100u);
  // A new file's mode, not the link target's: no setuid, no bits beyond the umask.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(ModeOf("SHOT.001"), 0666 & ~mask);
}

TEST_F(FileIo, AReplacedFileKeepsItsOwnModeWithoutSetuidSetgidOrSticky) {
  // The result is before & 0777, whatever the umask: 01777 gives 0777 even where a new file would
  // get 0644.
  const struct {
    mode_t before;
    mode_t after;
  } kCases[] = {{0600, 0600},  {0640, 0640},  {04755, 0755},
                {02775, 0775}, {01777, 0777}, {07700, 0700}};
  for (const auto& c : kCases) {
    Touch("DATA.VEL");
    ASSERT_EQ(chmod((folder_ / "DATA.VEL").c_str(), c.before), 0);
    ASSERT_TRUE(WriteWholeFile("DATA.VEL", Pattern(5)));
    EXPECT_EQ(ModeOf("DATA.VEL"), c.after) << std::oct << c.before;
  }
}

// This runs in a child so that the limit does not touch later tests. SIGXFSZ is ignored because it
// would otherwise end the process; the write fails with an error instead, at 10000 of the 16384
// bytes. SHOT.001 is a new name and SHOT.002 an old one, and afterwards just the old one may
// remain, with its old text. Exit codes 2, 3 and 4 tell which step failed.
TEST_F(FileIo, AFailedWriteLeavesTheNameAsItWasAndNoTemporaryFile) {
  // A file size limit stands in for a disk that fills up part way through the file.
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        WriteWhole(folder_ / "SHOT.002", "old");
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 10000;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
        for (const char* name : {"SHOT.001", "SHOT.002"}) {
          const auto written = WriteWholeFile(name, Pattern(16384));
          if (written || written.error().code != kDeviceWriteFault) std::_Exit(3);
        }
        std::_Exit(Names() == std::vector<std::string>{"SHOT.002"} &&
                           ReadWhole(folder_ / "SHOT.002") == "old"
                       ? 0
                       : 4);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(FileIo, RefusesWhatItCannotWrite) {
  fs::create_directory(folder_ / "FOLDER");
  Touch("LOCKED");
  ASSERT_EQ(chmod((folder_ / "LOCKED").c_str(), 0444), 0);
  const struct {
    const char* name;
    int code;
  } kCases[] = {{"nowhere/FILE", kPathNotFound}, {"FOLDER", kAccessDenied}, {"", kAccessDenied}};
  for (const auto& c : kCases) {
    const auto written = WriteWholeFile(c.name, Pattern(3));
    ASSERT_FALSE(written) << c.name;
    EXPECT_EQ(written.error().code, c.code) << c.name << ": " << written.error().message;
  }
  // Root passes the permission checks, so the read-only case is tried as an ordinary user alone.
  if (geteuid() != 0) {
    // Replacing a read-only file would go round its protection.
    const auto written = WriteWholeFile("LOCKED", Pattern(3));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().code, kAccessDenied);
    EXPECT_EQ(ReadWhole(folder_ / "LOCKED"), "x");
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"FOLDER", "LOCKED"}));
}

TEST_F(FileIo, OpensOnlyPlainFilesForReading) {
  fs::create_directory(folder_ / "FOLDER");
  // Opening a pipe for reading normally waits for a writer, and none comes here; the call has to
  // return kAccessDenied instead of hanging.
  ASSERT_EQ(mkfifo((folder_ / "PIPE").c_str(), 0666), 0);
  Touch("THERE", "0123456789");
  const auto there = OpenFileForReading("THERE");
  ASSERT_TRUE(there) << there.error().message;
  char bytes[16] = {};
  EXPECT_EQ(read(there->get(), bytes, sizeof bytes), 10);
  const struct {
    const char* name;
    int code;
  } kCases[] = {{"MISSING", kFileNotFound},
                {"nowhere/FILE", kPathNotFound},
                {"FOLDER", kAccessDenied},
                {"PIPE", kAccessDenied}};
  for (const auto& c : kCases) {
    const auto opened = OpenFileForReading(c.name);
    ASSERT_FALSE(opened) << c.name;
    EXPECT_EQ(opened.error().code, c.code) << c.name;
  }
}

TEST(PrintScreen, HandsTheGraphicsMemoryToThePrinter) {
  veldrix::testing::HeadlessConsole h;
  // Marks in the first and last of the 16384 bytes make a shortened or shifted page differ.
  h.console.graphics_memory()[0] = 0x80;
  h.console.graphics_memory()[16383] = 0x01;
  EXPECT_EQ(PrintScreenService(h.console), 0);
  ASSERT_EQ(h.machine.printer.pages.size(), 1u);
  EXPECT_EQ(h.machine.printer.pages[0], h.console.graphics_memory());

  // The printer's result is passed through, and the failed page is not added.
  h.machine.printer.print_result = 9;  // out of paper
  EXPECT_EQ(PrintScreenService(h.console), 9);
  EXPECT_EQ(h.machine.printer.pages.size(), 1u);
}

}  // namespace
}  // namespace veldrix
