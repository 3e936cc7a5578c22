// The spreadsheet readers' libraries, opened on first use: each found with every function its
// table names (a misspelt symbol would leave the whole table unloaded), and a library that is
// not there gives no table rather than a crash.
#include <gtest/gtest.h>

#include "platform/host/expat_library.h"
#include "platform/host/freexl_library.h"
#include "platform/host/zip_library.h"

namespace veldrix::platform::host {
namespace {

TEST(SpreadsheetLibraries, LoadWithEveryFunctionAndTellAMissingOne) {
  const ZipLibrary* zip = Zip();
  ASSERT_NE(zip, nullptr) << kZipLibraryName;
  EXPECT_EQ(Zip(), zip);  // loaded once
  EXPECT_NE(Expat(), nullptr) << kExpatLibraryName;
  EXPECT_NE(Freexl(), nullptr) << kFreexlLibraryName;
  EXPECT_EQ(Zip("libzip-not-there.so.4"), nullptr);
  EXPECT_EQ(Expat("libexpat-not-there.so.1"), nullptr);
  EXPECT_EQ(Freexl("libfreexl-not-there.so.1"), nullptr);
}

}  // namespace
}  // namespace veldrix::platform::host
