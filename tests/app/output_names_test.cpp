// Output names that are, or whose links lead to, something other than a regular file: one of
// the command's own descriptors, a FIFO, a device, a disk, a file of the kernel's. Each is
// written into or refused, never replaced by a regular file; a link to a regular file is
// replaced as a name. The cases run in a private mount namespace with a /dev of their own, so
// that the links /dev holds (stdin, fd, core, disk/by-uuid) can be made without touching the
// machine's. (/dev/core leads to /proc/kcore on a real machine; here to a file of /proc that
// every machine has.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app_test_support.h"

namespace veldrix::app {
namespace {

class OutputNames : public testing::WorkFolder {};

TEST_F(OutputNames, LinksToDescriptorsFifosAndDevicesAreWrittenThroughNeverReplaced) {
  if (::geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0) {
    GTEST_SKIP() << "needs root and a mount namespace of its own (unshare -m)";
  }
  Write("t.csv", "Sales,Q1\nNorth,12\nSouth,4\n");
  const std::string program = std::string(VELDRIX_BINARY_DIR) + "/veldrix2";
  struct Case {
    const char* out;    // the -o name
    const char* input;  // the command's standard input and output
    int status;
    const char* err;         // "" for none
    const char* type_after;  // what the name is afterwards (stat -c %F, not followed)
  };
  const Case cases[] = {
      {"/dev/stdin", "< t.csv", 1, "veldrix2: /dev/stdin: Bad file descriptor\n", "symbolic link"},
      {"/dev/fd/1", ">> shown", 0, "", "symbolic link"},
      {"fd-link", ">> shown", 0, "", "symbolic link"},
      {"/dev/null", "", 0, "", "character special file"},
      {"null-link", "", 0, "", "symbolic link"},
      {"fifo-link", "", 0, "", "symbolic link"},
      {"/dev/core", "", 2, "veldrix2: /dev/core: leads to a file of the kernel's\n",
       "symbolic link"},
      {"/dev/disk/by-uuid/1234", "", 2,
       "veldrix2: /dev/disk/by-uuid/1234: leads to a block device; charts are not written onto "
       "disks\n",
       "symbolic link"},
      {"file-link", "", 0, "", "regular file"},  // a link to a regular file: replaced as a name
  };
  std::string script =
      "set -u; mount -t tmpfs none /dev || exit 99; cd '" + folder_.string() +
      "'; mknod /dev/null c 1 3; ln -s /proc/self/fd /dev/fd; ln -s /proc/self/fd/0 /dev/stdin;"
      " ln -s /proc/version /dev/core; mknod /dev/loop0 b 7 0; mkdir -p /dev/disk/by-uuid;"
      " ln -s ../../loop0 /dev/disk/by-uuid/1234; ln -s /dev/fd/1 fd-link;"
      " ln -s /dev/null null-link; mkfifo fifo; ln -s fifo fifo-link; echo kept > target;"
      " ln -s target file-link; (timeout 5 cat fifo > from-fifo 2> /dev/null &);";
  int index = 0;
  for (const Case& c : cases) {
    const std::string n = std::to_string(index++);
    script += " '" + program + "' chart t.csv --kind pie --format snapshot -o " + c.out + " " +
              c.input + " 2> err" + n + "; echo $? > status" + n + "; stat -c %F " + c.out +
              " > type" + n + ";";
  }
  script += " sleep 0.2";
  Write("script", script);
  ASSERT_EQ(std::system("unshare -m --propagation private sh script"), 0);
  index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    const std::string n = std::to_string(index++);
    EXPECT_EQ(Read("status" + n), std::to_string(c.status) + "\n");
    EXPECT_EQ(Read("err" + n), c.err);
    EXPECT_EQ(Read("type" + n), std::string(c.type_after) + "\n");
  }
  EXPECT_EQ(Read("shown").size(), 2u * 16384) << "both descriptor links wrote into stdout";
  EXPECT_EQ(Read("from-fifo").size(), 16384u);
  EXPECT_EQ(Read("target"), "kept\n") << "a link's regular file is never written";
}

}  // namespace
}  // namespace veldrix::app
