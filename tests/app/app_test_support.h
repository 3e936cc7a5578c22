// Shared by the command tests: a temporary folder to work in, files in it, and the real program
// run as a user runs it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace veldrix::app::testing {

class WorkFolder : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& bytes) { temp_.Write(name, bytes); }
  std::string Read(const std::string& name) { return temp_.Read(name); }
  bool Exists(const std::string& name) { return std::filesystem::exists(folder_ / name); }

  struct Run {
    int status = -1;
    std::string err;
    std::string out;
  };
  // The built program with these arguments (a shell word list), in the work folder; its
  // standard input from `input` (a shell redirection or a pipe before it); environment
  // (NAME=VALUE words) is set for it alone.
  Run Program(const std::string& arguments, const std::string& input = "< /dev/null",
              const std::string& environment = "") {
    const std::string program = "env " + environment + " " + std::string(VELDRIX_BINARY_DIR) +
                                "/veldrix2 " + arguments + " 2> " + (folder_ / ".stderr").string() +
                                " > " + (folder_ / ".stdout").string();
    const std::string command =
        input.ends_with("|") ? input + " " + program : program + " " + input;
    const int raw = std::system(command.c_str());
    Run run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = Read(".stderr");
    run.out = Read(".stdout");
    std::filesystem::remove(folder_ / ".stderr");
    std::filesystem::remove(folder_ / ".stdout");
    return run;
  }

  veldrix::testing::TempFolder temp_;  // the current folder while the test runs
  std::filesystem::path folder_ = temp_.path();
};

}  // namespace veldrix::app::testing
