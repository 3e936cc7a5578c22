// A whole program over the headless back end, started in a temporary folder that holds a file
// with the program's name, with recorders in place of the subsystems' operations.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/video.h"
#include "platform/headless/headless_platform.h"
#include "shell/program.h"
#include "support/temp_folder.h"

namespace veldrix::shell::testing {

// Keeps every text screen shown, so that notices shown only for a while can be checked.
class FrameLog final : public platform::TextDisplay {
 public:
  void Present(std::span<const uint8_t, platform::kTextPageBytes> page0,
               const platform::Cursor& cursor, int border_colour) override {
    std::array<uint8_t, platform::kTextPageBytes> page;
    std::copy(page0.begin(), page0.end(), page.begin());
    if (frames.empty() || frames.back() != page) frames.push_back(page);
    last_cursor = cursor;
    last_border = border_colour;
  }
  // The cells' characters of (row, column..column + length - 1) in some frame.
  static std::string Text(const std::array<uint8_t, platform::kTextPageBytes>& page, int row,
                          int column, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i)
      text += static_cast<char>(
          page[static_cast<size_t>((row - 1) * 160 + (column - 1 + static_cast<int>(i)) * 2)]);
    return text;
  }
  bool Showed(int row, int column, const std::string& text) const {
    for (const auto& page : frames)
      if (Text(page, row, column, text.size()) == text) return true;
    return false;
  }
  std::vector<std::array<uint8_t, platform::kTextPageBytes>> frames;
  platform::Cursor last_cursor;
  int last_border = 0;
};

// Runs each test in its own temporary folder holding a file with the program's name.
class TempFolder {
 public:
  TempFolder() { folder_.Write("veldrix2", "program"); }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  veldrix::testing::TempFolder folder_;
};

// In place of the subsystems: every operation notes its name in `calls`, then runs what the test
// put in `also` for it.
class RecordedOperations final : public MenuOperations {
 public:
  using Activate = std::function<void()>;
  explicit RecordedOperations(Activate on_import) : on_import_(std::move(on_import)) {}

  void Start(MenuOperation operation) override {
    calls.push_back(Name(operation));
    if (operation == MenuOperation::kImportTable || operation == MenuOperation::kImportSylk ||
        operation == MenuOperation::kImportDif) {
      on_import_();
    }
    if (const auto hook = also.find(operation); hook != also.end()) hook->second();
  }
  bool MakeDataTable() override {
    calls.push_back("make");
    const bool create_graphs = !graphs_from_make.empty() && graphs_from_make.front();
    if (!graphs_from_make.empty()) graphs_from_make.erase(graphs_from_make.begin());
    return create_graphs;
  }

  std::vector<std::string> calls;
  std::map<MenuOperation, std::function<void()>> also;
  std::vector<bool> graphs_from_make;  // what each Make Data Table visit reports

 private:
  static std::string Name(MenuOperation operation) {
    switch (operation) {
      case MenuOperation::kImportTable:
        return "import *.VEL";
      case MenuOperation::kImportSylk:
        return "import *.SLK";
      case MenuOperation::kImportDif:
        return "import *.DIF";
      case MenuOperation::kLookAtTable:
        return "list";
      case MenuOperation::kExchange:
        return "exchange";
      case MenuOperation::kBarChart:
        return "bar";
      case MenuOperation::kColumnChart:
        return "column";
      case MenuOperation::kLineChart:
        return "line";
      case MenuOperation::kPieChart:
        return "pie";
      case MenuOperation::kSnapshotName:
        return "snapshot";
      case MenuOperation::kSaveTable:
        return "save";
    }
    return "?";
  }
  Activate on_import_;
};

// One program over the headless back end, with recorders in place of the operations.
struct ShellRun {
  ShellRun() = default;
  ShellRun(const ShellRun&) = delete;
  ShellRun& operator=(const ShellRun&) = delete;

  // Runs the program on the keys; true when it ended by itself (not by running out of keys).
  bool RunKeys(const std::string& keys) {
    if (!keys.empty()) machine.keyboard.Type(keys);
    try {
      status = RunProgram(program, operations);
      return true;
    } catch (const platform::KeyScriptEnded&) {
      return false;
    }
  }

  void MakeTableActive() {
    program.tables.ReplaceTable(2, 2);
    program.tables.TableActive = true;
  }

  std::string Calls() const {
    std::string all;
    for (const std::string& c : operations.calls) all += (all.empty() ? "" : " ") + c;
    return all;
  }

  platform::headless::HeadlessPlatform machine;
  FrameLog frames;
  platform::Platform platform{frames,          machine.graphics, machine.keyboard,
                              machine.speaker, machine.clock,    machine.commands,
                              machine.printer, machine.system,   platform::DisplayHardware{}};
  Program program{platform};
  console::Console& con = program.console;
  bool import_activates = false;  // an import makes a table active
  RecordedOperations operations{[this] {
    if (import_activates) MakeTableActive();
  }};
  int status = -1;
};

class ShellTest : public ::testing::Test, protected TempFolder, public ShellRun {};

}  // namespace veldrix::shell::testing
