// A file replaced through a temporary file keeps its owner and group where the writer may give
// them (root), and becomes the writer's own where it may not, as a file written anew.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/atomic_file.h"
#include "support/temp_folder.h"

namespace veldrix::platform {
namespace {

constexpr uid_t kOther = 4321;
constexpr gid_t kOtherGroup = 8765;
constexpr uid_t kNobody = 65534;

struct stat Stat(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

TEST(AtomicFileOwner, KeptByRootGivenUpByOthers) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files to other users";
  veldrix::testing::TempFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  const std::string path = (folder.path() / "theirs.png").string();
  folder.Write("theirs.png", "old");
  ASSERT_EQ(::chown(path.c_str(), kOther, kOtherGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);

  const std::string bytes = "new";
  const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ASSERT_TRUE(WriteFileAtomically(path, span));
  struct stat after = Stat(path);
  EXPECT_EQ(after.st_uid, kOther) << "root keeps the owner";
  EXPECT_EQ(after.st_gid, kOtherGroup) << "and the group";
  EXPECT_EQ(after.st_mode & 0777, 0666u);

  // Another user may replace it (the folder and the file let anyone write) but cannot give it
  // away: it becomes that user's.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    ::_exit(WriteFileAtomically(path, span) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  after = Stat(path);
  EXPECT_EQ(after.st_uid, kNobody);
  EXPECT_EQ(after.st_gid, kNobody);
  EXPECT_EQ(after.st_mode & 0777, 0666u) << "the mode is kept all the same";
}

}  // namespace
}  // namespace veldrix::platform
