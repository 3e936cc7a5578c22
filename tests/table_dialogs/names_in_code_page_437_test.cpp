// File names in UTF-8 are shown in code page 437 by the picker and the Save Table dialog, and
// reach the file system in UTF-8 again; a table is saved into the home folder the picker lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "console/furniture.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/temp_folder.h"
#include "table_dialogs/file_picker.h"
#include "table_dialogs/save_table.h"

namespace veldrix::table_dialogs {
namespace {

namespace fs = std::filesystem;

class NamesInCodePage437 : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "elsewhere");
    fs::current_path(root_ / "elsewhere");
    h_.console.startup().HomeDirectory = (root_ / "home").string();
  }

  // Entered, so that the current folder comes back when the test ends.
  testing::TempFolder temp_;
  fs::path root_ = temp_.path();
  testing::HeadlessConsole h_;
  table::TableState state_;
};

TEST_F(NamesInCodePage437, ThePickerShowsAndKeepsTheNameInCodePage437) {
  std::ofstream(root_ / "home" / "\xC3\x9Cn\xC3\xAF.VEL") << "1,1\r\n";  // Ünï.VEL
  h_.Type("Enter");
  PickedFile picked{"(none)", {}};
  h_.RunUntilKeysUsedUp(
      [&] { picked = FilePicker(h_.console, state_, table::TableFileKind::kTable); });
  // The screen's glyphs, as UTF-8: the cells hold 0x9A and 0x8B, not the bytes of the UTF-8.
  EXPECT_EQ(testing::RowText(h_.console, 9, 12, 18), "\xC3\x9Cn\xC3\xAF.VEL");
  EXPECT_EQ(picked.text, "\x9An\x8B.VEL     ");
  EXPECT_EQ(picked.path, (root_ / "home" / "\xC3\x9Cn\xC3\xAF.VEL").string());
}

TEST_F(NamesInCodePage437, SaveTableWritesTheUtf8NameIntoTheHomeFolder) {
  state_.ReplaceTable(1, 1);
  state_.ActiveTable.Cell(0, 0) = "T";
  state_.TableActive = true;
  state_.ActiveFileName = "\x9An\x8B.CSV";  // Ünï.CSV, as a table named on the command line
  h_.Type("Enter");
  EXPECT_TRUE(h_.RunUntilKeysUsedUp([&] {
    console::DialogBackdrop(h_.console, 0);
    SaveTableDialog(h_.console, state_);
  }));
  EXPECT_EQ(testing::RowText(h_.console, 10, 41, 47), "\xC3\x9CN\xC3\xAF.VEL");
  EXPECT_EQ(state_.ActiveFileName, "\x9AN\x8B.VEL");
  EXPECT_TRUE(fs::exists(root_ / "home" / "\xC3\x9CN\xC3\xAF.VEL"));  // ÜNï.VEL
  EXPECT_TRUE(fs::is_empty(root_ / "elsewhere"));
}

}  // namespace
}  // namespace veldrix::table_dialogs
