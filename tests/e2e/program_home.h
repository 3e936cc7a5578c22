// A fresh home folder for the real program: a copy of it and of the example tables, in a
// temporary folder of the test's own, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace veldrix::e2e {

class ProgramHome : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() /
            ("veldrix-e2e-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    std::filesystem::copy_file(VELDRIX_PROGRAM, home_ / "veldrix2");
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(VELDRIX_SOURCE_DIR) / "examples"))
      std::filesystem::copy_file(entry.path(), home_ / entry.path().filename());
  }
  void TearDown() override { std::filesystem::remove_all(home_); }

  // Waits up to 5 s for the file to be written, then reads it.
  std::string ReadFile(const std::filesystem::path& path) {
    for (int i = 0;
         i < 100 && (!std::filesystem::exists(path) || std::filesystem::file_size(path) == 0); ++i)
      usleep(50 * 1000);
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path home_;
};

}  // namespace veldrix::e2e
