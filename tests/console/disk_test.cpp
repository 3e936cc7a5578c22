// Disk services on a temporary folder: directory search, working directory, PATH search, file
// handles and block transfers; and the print-screen service.
#include "console/disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // Every name FILEFIND gives for the pattern and mask, in order.
  std::vector<std::string> Find(const std::string& pattern, int mask,
                                std::vector<int>* attributes = nullptr) {
    FileSearch search;
    std::vector<std::string> names;
    std::string name;
    int attribute = mask;
    int result = FILEFIND(search, pattern, attribute, name, 1);
    while (result == kDiskDone) {
      names.push_back(name);
      if (attributes) attributes->push_back(attribute);
      attribute = mask;
      result = FILEFIND(search, pattern, attribute, name, 2);
    }
    EXPECT_EQ(result, names.empty() ? kFileNotFound : kNoMoreEntries) << pattern;
    return names;
  }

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
  EXPECT_EQ(attributes, (std::vector<int>{kAttrHidden | kAttrArchive, kAttrArchive, kAttrDirectory,
                                          kAttrSystem, kAttrArchive, kAttrArchive}));
}

TEST_F(FileFind, SearchesTheFolderBeforeTheLastSlash) {
  fs::create_directory(folder_ / "sub");
  WriteWhole(folder_ / "sub" / "INNER.VEL", "1");
  EXPECT_EQ(Find("sub/*.VEL", 0), Names{"INNER.VEL"});
  EXPECT_EQ(Find((folder_ / "sub" / "inner.vel").string(), 0), Names{"INNER.VEL"});

  FileSearch search;
  std::string name = "unchanged";
  int attribute = 39;
  EXPECT_EQ(FILEFIND(search, "nowhere/*.VEL", attribute, name, 1), kPathNotFound);
  EXPECT_EQ(FILEFIND(search, "sub/", attribute, name, 1), kFileNotFound);
  EXPECT_EQ(name, "unchanged");
  EXPECT_EQ(attribute, 39);
}

TEST_F(FileFind, SecondOperationEndsWith274AndOtherOperationsAre257) {
  FileSearch search;
  std::string name;
  int attribute = 0;
  EXPECT_EQ(FILEFIND(search, "*.VEL", attribute, name, 2), kNoMoreEntries);  // nothing started
  attribute = 39;
  EXPECT_EQ(FILEFIND(search, "*.SLK", attribute, name, 1), kFileNotFound);
  EXPECT_EQ(FILEFIND(search, "*.SLK", attribute, name, 2), kNoMoreEntries);
  attribute = 0;
  ASSERT_EQ(FILEFIND(search, "README", attribute, name, 1), kDiskDone);
  EXPECT_EQ(name, "README");
  EXPECT_EQ(attribute, kAttrArchive);
  EXPECT_EQ(FILEFIND(search, "", attribute, name, 2), kNoMoreEntries);
  EXPECT_EQ(FILEFIND(search, "", attribute, name, 2), kNoMoreEntries);
  for (int operation : {0, 3, -1}) {
    EXPECT_EQ(FILEFIND(search, "README", attribute, name, operation), kBadFindOperation);
  }
}

TEST_F(FileFind, ReadOnlyMeansNotWritableByThisProcess) {
  Touch("LOCKED.VEL");
  fs::permissions(folder_ / "LOCKED.VEL",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder_, fs::perms::all);
  fs::permissions(folder_ / "data.vel", fs::perms::all);
  // The superuser may write anything; look as an ordinary user in a child process.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
        FileSearch search;
        std::string name;
        int attribute = 0;
        int result = FILEFIND(search, (folder_ / "*.VEL").string(), attribute, name, 1);
        bool read_only = result == kDiskDone && name == "data.vel" && attribute == kAttrArchive &&
                         FILEFIND(search, "", attribute, name, 2) == kDiskDone &&
                         name == "LOCKED.VEL" && attribute == (kAttrArchive | kAttrReadOnly);
        std::_Exit(read_only ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(DosPattern, MatchesPartsSeparately) {
  EXPECT_TRUE(MatchesDosPattern("A*B.VEL", "AXYZ.VEL"));  // what follows '*' is not looked at
  EXPECT_FALSE(MatchesDosPattern("A?C", "AC"));
  EXPECT_TRUE(MatchesDosPattern("ABC?????", "abc"));
  EXPECT_FALSE(MatchesDosPattern("ABC", "ABCD"));
  EXPECT_FALSE(MatchesDosPattern("*.VEL", "REPORT.VELX"));
  EXPECT_TRUE(MatchesDosPattern("*.", "README"));
}

class DirCtl : public DiskFolder {};

TEST_F(DirCtl, ReportsTheWorkingDirectoryWithoutItsLeadingSlashOnDriveC) {
  int drive = 0;
  std::string path;
  EXPECT_EQ(DIRCTL(1, drive, path), kDiskDone);
  EXPECT_EQ(drive, 3);
  EXPECT_EQ(path, fs::current_path().string().substr(1));

  fs::current_path("/");
  drive = 0;
  path = "something";
  EXPECT_EQ(DIRCTL(7, drive, path), kDiskDone);  // any other operation reads it too
  EXPECT_EQ(path, "");
  EXPECT_EQ(drive, 3);
}

TEST_F(DirCtl, MakesChangesToAndRemovesDirectories) {
  int drive = 1;
  std::string path = std::string("made\0", 5);
  EXPECT_EQ(DIRCTL(3, drive, path), kDiskDone);
  EXPECT_EQ(drive, 3);
  EXPECT_TRUE(fs::is_directory(folder_ / "made"));
  EXPECT_EQ(DIRCTL(3, drive, path), kAccessDenied);  // exists already

  EXPECT_EQ(DIRCTL(2, drive, path), kDiskDone);
  EXPECT_EQ(fs::current_path(), fs::canonical(folder_ / "made"));
  path = "..";
  EXPECT_EQ(DIRCTL(2, drive, path), kDiskDone);

  WriteWhole(folder_ / "made" / "keep", "1");
  path = "made";
  EXPECT_EQ(DIRCTL(4, drive, path), kAccessDenied);  // not empty
  fs::remove(folder_ / "made" / "keep");
  EXPECT_EQ(DIRCTL(4, drive, path), kDiskDone);
  EXPECT_FALSE(fs::exists(folder_ / "made"));

  path = "missing";
  EXPECT_EQ(DIRCTL(2, drive, path), kPathNotFound);
  EXPECT_EQ(DIRCTL(4, drive, path), kPathNotFound);
  path = "missing/inner";
  EXPECT_EQ(DIRCTL(3, drive, path), kPathNotFound);
}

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
    return FINDPATH(h.machine.system, name, 39, directory);
  }
  std::string Dir(const char* sub) { return (folder_ / sub).string(); }
  veldrix::testing::HeadlessConsole h;
};

TEST_F(FindPath, ReturnsThePathEntryAsWritten) {
  std::string directory = "unchanged";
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
  EXPECT_EQ(Run(std::string("VELDRIX2.EXE\0", 13), Dir("second"), directory), kDiskDone);
  EXPECT_EQ(directory, "");
}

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
    h.machine.system.env.erase("PATH");
    EXPECT_EQ(Run("VELDRIX2.EXE", c.path, directory), kFileNotFound) << c.path.value_or("(unset)");
    EXPECT_EQ(directory, "unchanged");
  }
  std::string directory;
  EXPECT_EQ(Run("", Dir("second"), directory), kFileNotFound);
}

class FileIo : public DiskFolder {
 protected:
  std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return bytes;
  }
};

TEST_F(FileIo, CreatesWritesAndClosesWithAnEmptyName) {
  std::vector<uint8_t> screen = Pattern(16384);
  int handle = -1;
  ASSERT_EQ(FILEOPEN(1, std::string("SHOT.000\0", 9), 1, 0, handle), kDiskDone);
  int count = 16384;
  EXPECT_EQ(BLOCKIO(handle, 1, 0, MemoryBlock{screen, 0xB800, 0}, count), kDiskDone);
  EXPECT_EQ(count, 16384);
  EXPECT_EQ(FILEOPEN(0, "", 0, 0, handle), kDiskDone);
  EXPECT_EQ(FILEOPEN(0, "", 0, 0, handle), kInvalidHandle);  // closed already
  EXPECT_EQ(ReadWhole(folder_ / "SHOT.000"), std::string(screen.begin(), screen.end()));

  // Creating again empties the file.
  ASSERT_EQ(FILEOPEN(1, "SHOT.000", 1, 0, handle), kDiskDone);
  EXPECT_EQ(FILEOPEN(0, "", 0, 0, handle), kDiskDone);
  EXPECT_EQ(fs::file_size(folder_ / "SHOT.000"), 0u);
}

TEST_F(FileIo, WritesAndSkipsTheImageHeader) {
  std::vector<uint8_t> screen = Pattern(16384);
  int handle = -1;
  ASSERT_EQ(FILEOPEN(1, "IMAGE.PIC", 2, 0, handle), kDiskDone);
  int count = 16384;
  EXPECT_EQ(BLOCKIO(handle, 11, 0, MemoryBlock{screen, 0xB800, 0x0010}, count), kDiskDone);
  EXPECT_EQ(count, 16384);
  EXPECT_EQ(FILEOPEN(0, "", 0, 0, handle), kDiskDone);
  std::string bytes = ReadWhole(folder_ / "IMAGE.PIC");
  ASSERT_EQ(bytes.size(), 16384u + 7);
  EXPECT_EQ(bytes.substr(0, 7), std::string("\xFD\x00\xB8\x10\x00\x00\x40", 7));
  EXPECT_EQ(bytes.substr(7), std::string(screen.begin(), screen.end()));

  std::vector<uint8_t> back(16384);
  ASSERT_EQ(FILEOPEN(0, "IMAGE.PIC", 0, 0, handle), kDiskDone);
  count = 16384;
  EXPECT_EQ(BLOCKIO(handle, 10, 0, MemoryBlock{back}, count), kDiskDone);
  EXPECT_EQ(count, 16384);
  EXPECT_EQ(back, screen);
  EXPECT_EQ(FILEOPEN(0, "", 0, 0, handle), kDiskDone);
}

TEST_F(FileIo, ReadsFromAPositionAndCountsWhatItGot) {
  WriteWhole(folder_ / "DATA.BIN", "0123456789");
  int handle = -1;
  ASSERT_EQ(FILEOPEN(2, "DATA.BIN", 0, 0, handle), kDiskDone);
  std::vector<uint8_t> memory(100, '.');
  int count = 100;
  EXPECT_EQ(BLOCKIO(handle, 0, 6, MemoryBlock{memory}, count), kDiskDone);
  EXPECT_EQ(count, 4);  // the file ended
  EXPECT_EQ(std::string(memory.begin(), memory.begin() + 5), "6789.");

  // Never past the memory handed in.
  count = 30000;
  std::vector<uint8_t> small(3);
  EXPECT_EQ(BLOCKIO(handle, 0, 1, MemoryBlock{small}, count), kDiskDone);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(std::string(small.begin(), small.end()), "123");

  count = 5;
  EXPECT_EQ(BLOCKIO(handle, 2, 0, MemoryBlock{memory}, count), kBadBlockOperation);
  EXPECT_EQ(BLOCKIO(handle, 1, 0, MemoryBlock{memory}, count), kAccessDenied);  // read only
  EXPECT_EQ(count, 0);
  EXPECT_EQ(FILEOPEN(0, "", 0, 0, handle), kDiskDone);
  count = 5;
  EXPECT_EQ(BLOCKIO(handle, 0, 0, MemoryBlock{memory}, count), kInvalidHandle);
}

TEST_F(FileIo, TouchesOnlyHandlesItOpened) {
  // A caller going on after a failed open must not reach the terminal's descriptors.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::vector<uint8_t> screen(16, 0x55);
  for (int handle : {0, 1, 2, fds[1], -1}) {
    int count = 16;
    EXPECT_EQ(BLOCKIO(handle, 1, 0, MemoryBlock{screen}, count), kInvalidHandle) << handle;
    EXPECT_EQ(count, 0);
    EXPECT_EQ(FILEOPEN(0, "", 0, 0, handle), kInvalidHandle) << handle;
  }
  EXPECT_NE(fcntl(fds[1], F_GETFD), -1);  // still open
  close(fds[0]);
  close(fds[1]);
}

TEST_F(FileIo, OperationThreeStandsOnTheLastByte) {
  WriteWhole(folder_ / "TABLE.VEL", "ABC\x1A");
  WriteWhole(folder_ / "EMPTY.VEL", "");
  std::vector<uint8_t> d = {'D', '\x1A'};
  int handle = -1;
  for (const char* name : {"TABLE.VEL", "EMPTY.VEL"}) {
    ASSERT_EQ(FILEOPEN(3, name, 2, 0, handle), kDiskDone) << name;
    int count = 2;
    EXPECT_EQ(BLOCKIO(handle, 1, 0, MemoryBlock{d}, count), kDiskDone);
    EXPECT_EQ(FILEOPEN(0, "", 0, 0, handle), kDiskDone);
  }
  EXPECT_EQ(ReadWhole(folder_ / "TABLE.VEL"), "ABCD\x1A");
  EXPECT_EQ(ReadWhole(folder_ / "EMPTY.VEL"), "D\x1A");
}

TEST_F(FileIo, RefusesWhatItCannotOpen) {
  fs::create_directory(folder_ / "FOLDER");
  ASSERT_EQ(mkfifo((folder_ / "PIPE").c_str(), 0666), 0);
  Touch("THERE");
  struct {
    int operation;
    const char* name;
    int access;
    int result;
  } const kCases[] = {
      {0, "MISSING", 0, kFileNotFound},      {2, "nowhere/FILE", 0, kPathNotFound},
      {0, "FOLDER", 0, kAccessDenied},       {0, "PIPE", 0, kAccessDenied},
      {1, "nowhere/FILE", 1, kPathNotFound}, {4, "THERE", 0, kBadOpenOperation},
      {0, "THERE", 3, kInvalidAccessMode},
  };
  for (const auto& c : kCases) {
    int handle = 99;
    EXPECT_EQ(FILEOPEN(c.operation, c.name, c.access, 0, handle), c.result) << c.name;
    EXPECT_EQ(handle, 99) << c.name;
  }
}

TEST_F(FileIo, AFullDiskGivesTheShortCount) {
  // A file size limit stands in for a disk that fills up part way through the block.
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 10000;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
        int handle = -1;
        if (FILEOPEN(1, "SHOT.001", 1, 0, handle) != kDiskDone) std::_Exit(3);
        std::vector<uint8_t> screen(16384, 0x55);
        int count = 16384;
        int result = BLOCKIO(handle, 1, 0, MemoryBlock{screen}, count);
        if (result != kDeviceWriteFault || count != 10000) std::_Exit(1);
        // Full from the start: nothing written.
        count = 16384;
        result = BLOCKIO(handle, 1, 0, MemoryBlock{screen}, count);
        std::_Exit(result == kDeviceWriteFault && count == 0 ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(PrintScreen, HandsTheGraphicsMemoryToThePrinter) {
  veldrix::testing::HeadlessConsole h;
  h.console.graphics_memory()[0] = 0x80;
  h.console.graphics_memory()[16383] = 0x01;
  EXPECT_EQ(PrintScreenService(h.console), 0);
  ASSERT_EQ(h.machine.printer.pages.size(), 1u);
  EXPECT_EQ(h.machine.printer.pages[0], h.console.graphics_memory());

  h.machine.printer.print_result = 9;  // out of paper
  EXPECT_EQ(PrintScreenService(h.console), 9);
  EXPECT_EQ(h.machine.printer.pages.size(), 1u);
}

}  // namespace
}  // namespace veldrix
