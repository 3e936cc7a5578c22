// The program on a machine without libpng (tests/preload/missing_library_shim.c): a PNG is
// refused with the library's name and nothing is written, and every chart that needs no PNG
// is made as before.
#include <gtest/gtest.h>

#include <string>

#include "app_test_support.h"

namespace veldrix::app {
namespace {

class WithoutLibpng : public testing::WorkFolder {
 protected:
  Run ProgramWithoutLibpng(const std::string& arguments) {
    return Program(arguments, "< /dev/null",
                   std::string("LD_PRELOAD=") + VELDRIX_MISSING_LIBRARY_SHIM +
                       " VELDRIX_MISSING_LIBRARIES=libpng16.so.16"
                       " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0");
  }
};

TEST_F(WithoutLibpng, APngIsRefusedByTheLibrarysNameAndOtherFormatsAreMade) {
  Write("t.csv", "Sales,Q1,Q2\nNorth,5,7\nSouth,3,9\n");
  const Run png = ProgramWithoutLibpng("chart t.csv --kind column -o c.png");
  EXPECT_EQ(png.status, 1);
  EXPECT_EQ(png.err, "veldrix2: c.png: libpng16.so.16 cannot be loaded (install libpng16-16)\n");
  EXPECT_FALSE(Exists("c.png"));

  // Formats without a PNG: the same bytes as with libpng there.
  for (const std::string extension : {"pbm", "txt"}) {
    const Run run = ProgramWithoutLibpng("chart t.csv --kind column -o without." + extension);
    EXPECT_EQ(run.status, 0) << extension << ": " << run.err;
    ASSERT_EQ(Program("chart t.csv --kind column -o with." + extension).status, 0);
    EXPECT_EQ(Read("without." + extension), Read("with." + extension)) << extension;
  }
}

}  // namespace
}  // namespace veldrix::app
