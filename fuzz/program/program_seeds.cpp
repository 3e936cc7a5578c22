#include "program/program_seeds.h"

#include <fstream>
#include <iterator>

#include "program/program_oracle.h"

namespace veldrix::fuzz {

namespace fs = std::filesystem;

const std::vector<Seed>& Seeds() {
  // Each script leaves its screen by the way it came, so that the fuzzer's changes to its end
  // reach the menus again. F needs a name from N first.
  static const std::vector<Seed> seeds = {
      {"list", R"("v" Enter Enter "L" Wait(500) Esc "Q" Esc)", "Browse Data"},
      {"bar_print_snapshot", R"("v" Enter Enter "C" "N" Enter "B" Enter "P" Enter "F" Esc "R")",
       "Select a column of data for the bar chart", true, true, true},
      {"sylk_line", R"("s" Enter Enter "C" "L" Enter Esc Esc)", "", true},
      {"dif_pie", R"("d" Enter Enter "C" "P" Enter Enter "Y" Enter Enter "N" Esc Esc)",
       "Select the wedge you wish to show exploded", true},
      {"column", R"("d" Enter Enter "C" "C" Enter Enter Esc)", "", true},
      {"save", R"("v" Enter Enter "C" "S" Enter "C" Enter Esc)", "Save Table to Disk File"},
      {"save_name", R"("s" Enter Enter "C" "S" Ctrl+End "x*y" Enter Esc Esc)",
       "Save Table to Disk File"},
      {"snapshot_name", R"("v" Enter Enter "C" "N" "shot" Enter "B" Enter "F" Esc)",
       "Name SnapShot Disk File(s)", true, false, true},
      {"exchange", R"("v" Enter Enter "E" Enter "L" Esc)", "Browse Data"},
      {"make",
       R"("m" "k" "Sales" Enter "Q1" Enter "Q2" Enter Down "<" "A" Enter "1" Enter "2" Enter Esc )"
       R"("m" "c" "b" Enter)",
       "Make Data Table Menu", true},
  };
  return seeds;
}

std::optional<std::vector<uint8_t>> SeedInput(const Seed& seed, const fs::path& examples) {
  std::array<std::string, kTableFileCount> tables;
  const std::array<const char*, kTableFileCount> sources = {"PROFIT.VEL", "BUDGET.SLK",
                                                            "HARVEST.DIF"};
  for (size_t i = 0; i < kTableFileCount; ++i) {
    std::ifstream in(examples / sources[i], std::ios::binary);
    if (!in) return std::nullopt;
    tables[i].assign(std::istreambuf_iterator<char>(in), {});
  }
  return EncodeProgramInput(tables, seed.script);
}

std::optional<std::string> CheckSeedRun(const Seed& seed, const Sandbox& sandbox,
                                        const RunReport& report) {
  if (report.fault) return *report.fault;
  if (!seed.marker.empty() && !report.marker_seen)
    return "never showed \"" + std::string(seed.marker) + "\"";
  if (seed.chart && report.graphics_presents == 0) return "showed no chart";
  if (seed.printed && fs::is_empty(sandbox.print)) return "printed nothing";
  if (seed.snapshot) {
    bool found = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.home))
      found = found || IsSnapshotName(entry.path().filename().string());
    if (!found) return "wrote no snapshot";
  }
  return std::nullopt;
}

}  // namespace veldrix::fuzz
