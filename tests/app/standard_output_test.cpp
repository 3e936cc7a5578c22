// Help and the version say so when standard output cannot take them (a full disk, a closed
// descriptor): a script must not take a missing text for a written one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "app_test_support.h"

namespace veldrix::app {
namespace {

class StandardOutput : public testing::WorkFolder {};

TEST_F(StandardOutput, AWriteErrorFailsHelpAndVersion) {
  struct Case {
    const char* words;
    const char* redirection;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"--help", "> /dev/full", 1, "veldrix2: standard output: No space left on device\n"},
      {"--version", "> /dev/full", 1, "veldrix2: standard output: No space left on device\n"},
      {"--help", ">&-", 1, "veldrix2: standard output: Bad file descriptor\n"},
      {"--version", ">&-", 1, "veldrix2: standard output: Bad file descriptor\n"},
      {"--version", "> version", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.words) + " " + c.redirection);
    const std::string command =
        std::string(VELDRIX_BINARY_DIR) + "/veldrix2 " + c.words + " " + c.redirection + " 2> err";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status);
    EXPECT_EQ(Read("err"), c.err);
  }
  EXPECT_TRUE(Read("version").starts_with("veldrix2 "));
}

}  // namespace
}  // namespace veldrix::app
