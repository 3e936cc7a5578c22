// The Save Table dialog: names proposed and made, the overwrite warning, and failed saves.
#include "table_dialogs/save_table.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/furniture.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/temp_folder.h"
#include "support/test_keys.h"
#include "table/table_file.h"
#include "table_dialogs/overwrite_question.h"
#include "table_dialogs/save_table_names.h"

namespace veldrix::table_dialogs {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessConsole;
using testing::RowText;

// The proposal is the active name without its trailing blanks, given the extension VEL and filled
// with underscores to the twelve cells of the field. A name ending in VEL is kept whole, as TRAVEL
// shows; one without a dot or that ending gives just VEL. Names longer than twelve are not cut.
TEST(SaveNames, Proposals) {
  const std::pair<std::string, std::string> cases[] = {
      {"DATA.SLK    ", "DATA.VEL____"},  // as the picker gives it
      {"DATA.VEL    ", "DATA.VEL____"},
      {"TEMPFILE.VEL", "TEMPFILE.VEL"},
      {"", "VEL_________"},
      {"NODOT", "VEL_________"},
      {"data.vel", "data.VEL____"},  // not upper-cased until it is typed back
      {"TRAVEL", "TRAVEL______"},
      {"A.B.C", "A.VEL_______"},
      {"quarterly-sales.VEL", "quarterly-sales.VEL"},
  };
  for (const auto& [active, proposal] : cases)
    EXPECT_EQ(ProposedSaveName(active), proposal) << "ActiveFileName \"" << active << "\"";
}

// Every other key gives kAskOn, which leaves the question open. Enter is among them, so pressing
// it once more after accepting a name cannot overwrite a file.
TEST(OverwriteQuestion, OnlyCRAndEscAnswer) {
  using testing::Key;
  const struct {
    platform::PcKey key;
    OverwriteAnswer expected;
  } cases[] = {
      {platform::CharKey('C').key, OverwriteAnswer::kContinue},
      {platform::CharKey('c').key, OverwriteAnswer::kContinue},
      {platform::CharKey('R').key, OverwriteAnswer::kRedo},
      {platform::CharKey('r').key, OverwriteAnswer::kRedo},
      {Key("Esc"), OverwriteAnswer::kAbort},
      {Key("Enter"), OverwriteAnswer::kAskOn},
      {platform::CharKey('Y').key, OverwriteAnswer::kAskOn},
      {Key("Alt+F1"), OverwriteAnswer::kAskOn},  // an extended key whose scan code is a letter
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextOverwriteAnswer(c.key), c.expected) << platform::KeyName(c.key);
}

// The ending is judged before the name is put in upper case: a name ending in VEL stays as it is,
// and others are cut at the first dot and get .VEL. Thus a.b.c becomes A.VEL, while TRAVEL gets no
// extension at all.
TEST(SaveNames, TypedNames) {
  const std::pair<std::string, std::string> cases[] = {
      {"report", "REPORT.VEL"},
      {"ABCDEFGHI", "ABCDEFGH.VEL"},  // 9 to 12 characters keep their first 8
      {"abcdefghijkl", "ABCDEFGH.VEL"},
      {"ABCDEFGH", "ABCDEFGH.VEL"},
      {"data.txt", "DATA.VEL"},
      {"a.b.c", "A.VEL"},
      {"data.vel", "DATA.VEL"},  // "vel" is not "VEL": replaced, then upper-cased
      {"DATA.VEL", "DATA.VEL"},
      {"TRAVEL", "TRAVEL"},  // ends in VEL: kept, no extension
      {"data.", "DATA.VEL"},
      {"AB_CD", "AB_CD.VEL"},  // fill characters between real ones stay
      {"", ".VEL"},
      {".hidden", ".VEL"},
  };
  for (const auto& [typed, saved] : cases)
    EXPECT_EQ(NormalisedSaveName(typed), saved) << "typed \"" << typed << "\"";
  // An empty entry normalises to .VEL, an extension with nothing before it. IsEmptySaveName has to
  // recognise that form, or the dialog would save a file of that name.
  EXPECT_TRUE(IsEmptySaveName(PaddedSaveName(NormalisedSaveName(""))));
  EXPECT_TRUE(IsEmptySaveName(PaddedSaveName(NormalisedSaveName(".x"))));
  EXPECT_FALSE(IsEmptySaveName(PaddedSaveName(NormalisedSaveName("x"))));
}

// Each test runs the real dialog on a small table, in a temporary folder that starts out empty,
// and then looks at three things: the files in the folder, the name the table has, and the screen.
// A save that worked changes ActiveFileName, so an unchanged name is the sign that nothing was
// saved. Save combines queueing the keys, drawing the backdrop and running the dialog.
class SaveDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two rows and one column of values; the title and labels take row 0 and column 0, so the
    // cells run to (2, 1).
    state_.ReplaceTable(2, 1);
    state_.ActiveTable.Cell(0, 0) = "Sales";
    state_.ActiveTable.Cell(0, 1) = "Jan";
    state_.ActiveTable.Cell(1, 0) = "North";
    state_.ActiveTable.Cell(1, 1) = "5";
    state_.ActiveTable.Cell(2, 0) = "South";
    state_.ActiveTable.Cell(2, 1) = "-2";
    state_.TableActive = true;
    // Padded and with another kind's extension, as after importing a SYLK file. The proposal,
    // DATA.VEL, therefore differs from it, and a successful save can be told from a failed one.
    state_.ActiveFileName = "DATA.SLK    ";
  }

  // Returns true when the dialog returned by itself (not stopped by the end of the keys).
  bool Save(std::string_view keys) {
    h_.Type(keys);
    return h_.RunUntilKeysUsedUp([&] {
      console::DialogBackdrop(h_.console, 0);
      SaveTableDialog(h_.console, state_);
    });
  }
  // A file that is missing or cannot be opened gives "", the same as an empty one.
  std::string Contents(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order. Folders and leftover temporary files are
    // listed too, so comparing with a single name also shows that a save left nothing else behind.
    std::sort(names.begin(), names.end());
    return names;
  }

  // temp_ comes before folder_, which is initialised from it. Left at its default it also enters
  // the folder for the length of the test.
  testing::TempFolder temp_;
  fs::path folder_ = temp_.path();
  HeadlessConsole h_;
  table::TableState state_;
};

TEST_F(SaveDialog, TheScreenWaitingForTheName) {
  // With no keys the dialog is stopped while waiting in the field, hence false.
  EXPECT_FALSE(Save(""));
  EXPECT_TRUE(testing::MatchesGolden("table_save_dialog", testing::DumpScreen(h_.console)));
}

TEST_F(SaveDialog, EnterSavesTheProposalAndMakesItTheTablesName) {
  EXPECT_TRUE(Save("Enter"));
  // The name is kept without the field's underscores and without the picker's padding.
  EXPECT_EQ(state_.ActiveFileName, "DATA.VEL");
  EXPECT_EQ(Contents("DATA.VEL"), table::TableFileText(state_));
  EXPECT_EQ(Files(), std::vector<std::string>{"DATA.VEL"});
  EXPECT_EQ(RowText(h_.console, 10, 41, 52), "DATA.VEL____");
}

TEST_F(SaveDialog, ATypedNameIsSavedNormalised) {
  // Ctrl+End empties the field first; otherwise the typed letters would meet the proposal already
  // in it.
  EXPECT_TRUE(Save("Ctrl+End \"report\" Enter"));
  EXPECT_EQ(state_.ActiveFileName, "REPORT.VEL");
  EXPECT_EQ(Files(), std::vector<std::string>{"REPORT.VEL"});
  EXPECT_EQ(RowText(h_.console, 10, 41, 52), "REPORT.VEL__");
}

TEST_F(SaveDialog, EscInTheFieldChangesNothing) {
  EXPECT_TRUE(Save("Ctrl+End \"other\" Esc"));
  EXPECT_EQ(state_.ActiveFileName, "DATA.SLK    ");
  EXPECT_TRUE(Files().empty());
}

TEST_F(SaveDialog, AnEmptyNameShowsTheDialogAgain) {
  // Enter on the emptied field brings the dialog back, and only the Esc after it ends the run. Had
  // the first Enter ended the dialog, the proposal would not be on the screen again.
  EXPECT_TRUE(Save("Ctrl+End Enter Esc"));
  EXPECT_TRUE(Files().empty());
  // Shown afresh with the proposal from the unchanged name.
  EXPECT_EQ(RowText(h_.console, 10, 41, 52), "DATA.VEL____");
  EXPECT_EQ(state_.ActiveFileName, "DATA.SLK    ");
}

// A refusal needs no key of its own: the message stands on row 12 while the dialog is shown again,
// so the script needs only Enter for the name and Esc to leave.
TEST_F(SaveDialog, NamesADosNameCouldNotHoldAreRefusedAndTheDialogComesAgain) {
  const char* kDosCharacters = "A file name cannot hold any of \" < > | \\ :";
  const char* kWildcards = "A file name cannot hold the wildcards * or ?.";
  // The keys are in the script's own notation, where double quotes enclose typed text. A double
  // quote as input therefore has to be given by its codes, as Key(34,40).
  const struct {
    const char* keys;  // what is typed into the emptied field
    const char* message;
  } kCases[] = {
      {"\"ab*?.x\"", kWildcards},
      {"\"a?\"", kWildcards},
      {"\"  y\"", "A file name cannot begin with a blank."},
      {"\"a\" Key(34,40) \"b\"", kDosCharacters},
      {"\"a<b\"", kDosCharacters},
      {"\"a|b\"", kDosCharacters},
      {"\"a\\b\"", kDosCharacters},
      {"\"c:x\"", kDosCharacters},
      {"\"a>b\"", kDosCharacters},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    // A new console for each case, so that the message on row 12 and the single sound cue belong
    // to this name alone.
    HeadlessConsole run;
    run.Type(std::string("Ctrl+End ") + c.keys + " Enter Esc");
    ASSERT_TRUE(run.RunUntilKeysUsedUp([&] {
      console::DialogBackdrop(run.console, 0);
      SaveTableDialog(run.console, state_);
    }));
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(state_.ActiveFileName, "DATA.SLK    ");
    EXPECT_NE(RowText(run.console, 12).find(c.message), std::string::npos)
        << RowText(run.console, 12);
    EXPECT_EQ(RowText(run.console, 10, 41, 52), "DATA.VEL____") << "the dialog again";
    EXPECT_EQ(run.machine.speaker.cues.size(), 1u);
  }
  // The field editor takes no control characters, but the proposal comes from the name of the
  // file the table was read from, which may hold any.
  state_.ActiveFileName =
      "A\x07"
      "B.SLK      ";
  HeadlessConsole run;
  // No Ctrl+End here: Enter accepts the proposal as it stands, control character included.
  run.Type("Enter Esc");
  ASSERT_TRUE(run.RunUntilKeysUsedUp([&] {
    console::DialogBackdrop(run.console, 0);
    SaveTableDialog(run.console, state_);
  }));
  EXPECT_TRUE(Files().empty());
  EXPECT_NE(RowText(run.console, 12).find("A file name cannot hold control characters."),
            std::string::npos)
      << RowText(run.console, 12);
  // Put back so that the next run starts from the usual proposal.
  state_.ActiveFileName = "DATA.SLK    ";
  // A good name after a refused one saves.
  EXPECT_TRUE(Save("Ctrl+End \"a*\" Enter Ctrl+End \"good\" Enter"));
  EXPECT_EQ(Files(), std::vector<std::string>{"GOOD.VEL"});
}

TEST_F(SaveDialog, SavingOverASymlinkReplacesTheLinkAndTakesNoBitsFromItsTarget) {
  // A link PERM.VEL to a setuid, world-writable file of someone else's.
  const fs::path target = folder_ / "target";
  std::ofstream(target) << "target";
  // Mode 04777 has the setuid bit and write permission for everyone, bits that the saved file must
  // not take over.
  ASSERT_EQ(chmod(target.c_str(), 04777), 0);
  fs::create_symlink(target, folder_ / "PERM.VEL");
  // The link counts as an existing file, so the overwrite question comes up and C answers it.
  EXPECT_TRUE(Save("Ctrl+End \"perm\" Enter \"C\""));
  EXPECT_EQ(state_.ActiveFileName, "PERM.VEL");
  EXPECT_FALSE(fs::is_symlink(folder_ / "PERM.VEL"));
  EXPECT_EQ(Contents("PERM.VEL"), table::TableFileText(state_));
  EXPECT_EQ(Contents("target"), "target");
  struct stat info {};
  // lstat looks at PERM.VEL itself; stat would follow a link and report on the target.
  ASSERT_EQ(lstat((folder_ / "PERM.VEL").c_str(), &info), 0);
  // The mask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  // 07777 takes in the setuid, setgid and sticky bits besides the permissions. With a mask of 022
  // the expected mode is 0644.
  EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);
}

TEST_F(SaveDialog, AnExistingFileIsReplacedOnlyAfterC) {
  std::ofstream(folder_ / "DATA.VEL") << "old";
  // False because the script ends while the warning is still waiting for an answer.
  EXPECT_FALSE(Save("Enter"));
  EXPECT_TRUE(
      testing::MatchesGolden("table_save_overwrite_warning", testing::DumpScreen(h_.console)));
  EXPECT_EQ(h_.machine.speaker.cues.size(), 1u);

  struct Case {
    std::string keys;
    bool replaced;
    std::string name_after;
  };
  const Case cases[] = {
      {"Enter Esc", false, "DATA.SLK    "},
      {"Enter \"x\" Esc", false, "DATA.SLK    "},  // other keys are ignored
      {"Enter \"r\" Esc", false, "DATA.SLK    "},  // redo, then Esc in the field
      {"Enter \"c\"", true, "DATA.VEL"},
  };
  for (const Case& c : cases) {
    // Name and file are both reset for each case, as an accepted overwrite changes the two of
    // them.
    state_.ActiveFileName = "DATA.SLK    ";
    std::ofstream(folder_ / "DATA.VEL") << "old";
    EXPECT_TRUE(Save(c.keys)) << c.keys;
    EXPECT_EQ(Contents("DATA.VEL"), c.replaced ? table::TableFileText(state_) : "old") << c.keys;
    EXPECT_EQ(state_.ActiveFileName, c.name_after) << c.keys;
  }
}

// Redo forgets the typed REPORT and goes back to a proposal made from ActiveFileName, which a save
// changes only when it succeeds.
TEST_F(SaveDialog, RedoProposesFromTheUnchangedName) {
  std::ofstream(folder_ / "REPORT.VEL") << "old";
  EXPECT_FALSE(Save("Ctrl+End \"report\" Enter \"R\""));
  EXPECT_EQ(RowText(h_.console, 10, 41, 52), "DATA.VEL____");
  // The prompt of the name field shows that the warning has been left.
  EXPECT_EQ(RowText(h_.console, 14, 19, 61), "[Enter] to Accept Default.  [Esc] to Abort.");
  EXPECT_EQ(Contents("REPORT.VEL"), "old");
}

// Needs a file system that tells data.vel from DATA.VEL. A warning would have taken no further key
// and made Save return false.
TEST_F(SaveDialog, ANameOnlyDifferingInCaseIsNoReasonToWarn) {
  std::ofstream(folder_ / "data.vel") << "old";
  EXPECT_TRUE(Save("Enter"));
  EXPECT_EQ(Contents("data.vel"), "old");
  EXPECT_EQ(Contents("DATA.VEL"), table::TableFileText(state_));
}

// A failed save shows its cause, keeps the table's name and leaves no file behind.
void ExpectFailureShown(HeadlessConsole& h, const table::TableState& state,
                        std::string_view cause) {
  EXPECT_NE(RowText(h.console, 12).find("The table was not saved."), std::string::npos);
  EXPECT_NE(RowText(h.console, 13).find(cause), std::string::npos) << RowText(h.console, 13);
  EXPECT_EQ(RowText(h.console, 15, 27, 53), " Press [Enter] to Continue.");
  EXPECT_EQ(state.ActiveFileName, "DATA.SLK    ");
}

TEST_F(SaveDialog, NamesReachingIntoAnotherFolderAreRefusedAndTheDialogComesAgain) {
  // A folder the name could reach: on refusal it stays empty, and nothing lands beside the home
  // folder or at the root either. SUB/X comes first, so that code that lets names through stops
  // at it before any of the others can write outside the test's folder.
  fs::create_directory(folder_ / "SUB");
  // The names try a subfolder, the root, a way down and up again, two dots without a slash, and a
  // trailing slash. The longest, SUB/../X.VEL, has exactly the 12 characters the field shows.
  for (const char* typed : {"SUB/X", "/X", "SUB/../X.VEL", "X..VEL", "SUB/"}) {
    SCOPED_TRACE(typed);
    HeadlessConsole run;
    run.Type(std::string("Ctrl+End \"") + typed + "\" Enter Esc");
    ASSERT_TRUE(run.RunUntilKeysUsedUp([&] {
      console::DialogBackdrop(run.console, 0);
      SaveTableDialog(run.console, state_);
    }));
    // ASSERT and not EXPECT, so that the loop stops at the first name that wrote something.
    ASSERT_TRUE(fs::is_empty(folder_ / "SUB"));
    ASSERT_EQ(Files(), std::vector<std::string>{"SUB"});
    EXPECT_NE(RowText(run.console, 12).find("A file name cannot hold / or .. (no other folder)."),
              std::string::npos)
        << RowText(run.console, 12);
    EXPECT_EQ(RowText(run.console, 10, 41, 52), "DATA.VEL____") << "the dialog again";
    EXPECT_EQ(state_.ActiveFileName, "DATA.SLK    ");
  }
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "X.VEL"));
}

TEST_F(SaveDialog, ATableTheFileCannotHoldIsRefusedWithTheWholeCauseInsideTheFrame) {
  state_.ActiveTable.Cell(1, 0) = "North, \"upper\" " + std::string(40, 'x');
  EXPECT_TRUE(Save("Enter Enter"));
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(state_.ActiveFileName, "DATA.SLK    ");
  EXPECT_NE(RowText(h_.console, 12).find("The table was not saved."), std::string::npos);
  // Every word of the cause is shown, in lines inside the inner frame (columns 9 to 71).
  std::string shown;
  for (int row = 13; row <= 16; ++row) {
    EXPECT_EQ(RowText(h_.console, row, 8, 8), "║") << row;
    EXPECT_EQ(RowText(h_.console, row, 72, 72), "║") << row;
    const std::string line = RowText(h_.console, row, 10, 69);
    const size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos)
      shown +=
          (shown.empty() ? "" : " ") + line.substr(first, line.find_last_not_of(' ') + 1 - first);
  }
  EXPECT_EQ(shown, "row 1, column 0 of the table: \"North, \"upper\" " + std::string(25, 'x') +
                       "...\" holds both a comma and a double quote, which a table file cannot "
                       "hold");
  EXPECT_NE(RowText(h_.console, 17).find("Press [Enter] to Continue."), std::string::npos);
}

// The first Enter accepts the name and the second answers the failure report. No overwrite
// question comes between them: it would ignore Enter, and Save would return false.
TEST_F(SaveDialog, ANameThatIsAFolder) {
  fs::create_directory(folder_ / "DATA.VEL");
  EXPECT_TRUE(Save("Enter Enter"));
  ExpectFailureShown(h_, state_, "DATA.VEL");
  EXPECT_EQ(Files(), std::vector<std::string>{"DATA.VEL"});
  EXPECT_TRUE(fs::is_directory(folder_ / "DATA.VEL"));
}

// Permissions do not bind root: these run as an ordinary user in a child process.
void BecomeOrdinaryUser() {
  if (geteuid() != 0) return;
  // Changing groups needs root, so setuid comes last. If a step fails, exit code 3 fails the test
  // instead of letting it run as root, where the permissions under test would not apply.
  if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
}

TEST_F(SaveDialog, AReadOnlyFolder) {
  // Without write permission the folder can still be listed, but no file can be created in it.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
  // The statement runs in a child process, so what Save does to state_ and the screen is lost to
  // the parent. The checks are therefore made in the child and handed over as its exit code.
  EXPECT_EXIT(
      {
        BecomeOrdinaryUser();
        Save("Enter Enter");
        bool shown = RowText(h_.console, 13).find("Permission denied") != std::string::npos;
        _exit(shown && state_.ActiveFileName == "DATA.SLK    " && Files().empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SaveDialog, AReadOnlyFileIsNotReplaced) {
  std::ofstream(folder_ / "DATA.VEL") << "old";
  // Replacing a file by renaming needs write permission on the folder, not on the file. With the
  // folder open to all, the refusal has to come from the file's own mode.
  fs::permissions(folder_, fs::perms::all);
  // Others may read the file so that the child can still compare its contents with "old".
  fs::permissions(folder_ / "DATA.VEL", fs::perms::owner_read | fs::perms::others_read);
  EXPECT_EXIT(
      {
        BecomeOrdinaryUser();
        Save("Enter \"C\" Enter");
        bool shown = RowText(h_.console, 13).find("read-only") != std::string::npos;
        _exit(shown && state_.ActiveFileName == "DATA.SLK    " && Contents("DATA.VEL") == "old"
                  ? 0
                  : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The limit of 4 bytes leaves room for "old" but not for the table's text. Going over it raises
// SIGXFSZ, which would end the process; ignored, it lets the write fail with an error that the
// dialog can report. Both settings are made in the child and end with it. A count of one file
// shows that the partly written one was removed.
TEST_F(SaveDialog, AFullDiskKeepsTheOldFile) {
  std::ofstream(folder_ / "DATA.VEL") << "old";
  // A file size limit fails the write as a full disk would.
  EXPECT_EXIT(
      {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = {};
        limit.rlim_cur = limit.rlim_max = 4;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        Save("Enter \"C\" Enter");
        bool shown = RowText(h_.console, 13).find("Cannot write DATA.VEL") != std::string::npos;
        _exit(shown && state_.ActiveFileName == "DATA.SLK    " && Contents("DATA.VEL") == "old" &&
                      Files().size() == 1
                  ? 0
                  : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace veldrix::table_dialogs
