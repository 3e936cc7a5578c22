// A fresh empty folder for one test, removed afterwards with everything in it. By default it is
// also the current folder while it lives.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace veldrix::testing {

class TempFolder {
 public:
  enum class Enter { kYes, kNo };

  explicit TempFolder(Enter enter = Enter::kYes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "veldrix-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
    if (enter == Enter::kYes) {
      previous_ = std::filesystem::current_path();
      std::filesystem::current_path(path_);
    }
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
    // A test may have taken the write permission away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes bytes to a file of the folder (replacing it) and gives its path.
  std::filesystem::path Write(const std::string& name, const std::string& bytes = "x") const {
    std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // The whole content of a file of the folder ("" when there is none).
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The names in the folder, in directory order.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    return names;
  }

  // A file of the current folder holding "x".
  static void Touch(const std::string& name) { std::ofstream(name) << "x"; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace veldrix::testing
