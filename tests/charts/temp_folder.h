// Runs a test inside a fresh empty folder, which becomes the current folder and is removed
// afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace veldrix::testing {

class TempFolder {
 public:
  TempFolder() {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "charts-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern must be a writable buffer
    // and path_ is copied from it after the call.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~TempFolder() {
    // Going back comes first, so the process is not left standing in a removed folder; the
    // error_code keeps remove_all from throwing out of a destructor.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  static void Touch(const std::string& name) { std::ofstream(name) << "x"; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace veldrix::testing
