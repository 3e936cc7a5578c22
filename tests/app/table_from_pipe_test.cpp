// A table named by a FIFO or a pipe (mkfifo, the shell's <(...)) is read as standard input is,
// within the same size bound; a device is still refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "app_test_support.h"

namespace veldrix::app {
namespace {

class TableFromPipe : public testing::WorkFolder {};

TEST_F(TableFromPipe, FifosAndPipesAreReadWithinTheBound) {
  Write("t.csv", "Sales,Q1\nNorth,12\nSouth,4\n");
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  const std::string program = std::string(VELDRIX_BINARY_DIR) + "/veldrix2";
  struct Case {
    std::string table;   // a bash word
    std::string before;  // run first, in the background
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"<(cat t.csv)", "", 0, ""},
      {"fifo", "sleep 0.3; cat t.csv > fifo", 0, ""},  // the writer comes later
      {"<(head -c 17000000 /dev/zero | tr '\\0' 7)", "", 2,
       "veldrix2: /dev/fd/63: The file is larger than 16 MiB.\n"},
      {"/dev/null", "", 2, "veldrix2: /dev/null: not a plain file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    std::filesystem::remove(folder_ / "pie.png");
    const std::string script = (c.before.empty() ? "" : "(" + c.before + ") & ") + program +
                               " chart " + c.table +
                               " --kind pie -o pie.png 2> err; echo $? > status; wait";
    Write("script", script);
    ASSERT_EQ(std::system("bash script"), 0);
    EXPECT_EQ(Read("status"), std::to_string(c.status) + "\n");
    EXPECT_EQ(Read("err"), c.err);
    EXPECT_EQ(Exists("pie.png"), c.status == 0);
  }
}

}  // namespace
}  // namespace veldrix::app
