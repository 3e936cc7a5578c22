/*
 * Turns a fixed list of key scripts into fuzzer inputs and judges whether a run of each one got
 * where it was meant to. SeedInput reads a seed's example table and encodes it with the script;
 * after the run, CheckSeedRun weighs the RunReport and the files left in the sandbox against the
 * seed's expectations. DictionaryText stands apart from that path and joins the encoded command
 * phrases to the readers' token lists.
 */
#include "program/program_seeds.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "program/program_input.h"
#include "program/program_oracle.h"

namespace veldrix::fuzz {

namespace fs = std::filesystem;

namespace {

// Nothing means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Key phrases of the menus' commands: a file kind imported, a chart asked for, a dialog opened
// and left. Single keys need no entry (each is one byte of the input).
constexpr std::string_view kCommandPhrases[] = {
    R"("v" Enter Enter)",   R"("s" Enter Enter)", R"("d" Enter Enter)", R"("C" "B" Enter)",
    R"("C" "C" Enter)",     R"("C" "L" Enter)",   R"("C" "P" Enter)",   R"(Enter "Y")",
    R"(Down Enter)",        R"("C" "N" Enter)",   R"("C" "S" Enter)",   R"("E" Enter)",
    R"("m" "k")",           R"("m" "c")",         R"(Enter "F")",       R"(Enter "P")",
    R"(Esc Esc)",           R"("Q" Esc)",         R"("12" Enter)",      R"(Ctrl+End)",
    R"("L" Wait(500) Esc)",
};

}  // namespace

// The flags after the marker are chart, printed and snapshot, in that order: snapshot_name has
// true, false, true, so it must show a chart and leave a snapshot, but no page is asked for. A
// flag left out is false.
const std::vector<Seed>& Seeds() {
  // Each script leaves its screen by the way it came, so that the fuzzer's changes to its end
  // reach the menus again. F needs a name from N first.
  static const std::vector<Seed> seeds = {
      {"list", "PROFIT.VEL", R"("v" Enter Enter "L" Wait(500) Esc "Q" Esc)", "Browse Data"},
      {"bar_print_snapshot", "PROFIT.VEL",
       R"("v" Enter Enter "C" "N" Enter "B" Enter "P" Enter "F" Esc "R")",
       "Select a column of data for the bar chart", true, true, true},
      {"sylk_line", "BUDGET.SLK", R"("s" Enter Enter "C" "L" Enter Esc Esc)", "", true},
      {"dif_pie", "HARVEST.DIF",
       R"("d" Enter Enter "C" "P" Enter Enter "Y" Enter Enter "N" Esc Esc)",
       "Select the wedge you wish to show exploded", true},
      {"column", "HARVEST.DIF", R"("d" Enter Enter "C" "C" Enter Enter Esc)", "", true},
      // The other example tables, so that the seeds hold a square one and a wide one.
      {"square_column", "QSALES.VEL", R"("v" Enter Enter "C" "C" Enter Esc)", "", true},
      {"wide_line", "RAINFALL.VEL", R"("v" Enter Enter "C" "L" Enter Esc)", "", true},
      {"save", "PROFIT.VEL", R"("v" Enter Enter "C" "S" Enter "C" Enter Esc)",
       "Save Table to Disk File"},
      {"save_name", "BUDGET.SLK", R"("s" Enter Enter "C" "S" Ctrl+End "x*y" Enter Esc Esc)",
       "Save Table to Disk File"},
      {"snapshot_name", "PROFIT.VEL", R"("v" Enter Enter "C" "N" "shot" Enter "B" Enter "F" Esc)",
       "Name SnapShot Disk File(s)", true, false, true},
      {"exchange", "PROFIT.VEL", R"("v" Enter Enter "E" Enter "L" Esc)", "Browse Data"},
      {"make", "",
       R"("m" "k" "Sales" Enter "Q1" Enter "Q2" Enter Down "<" "A" Enter "1" Enter "2" Enter Esc )"
       R"("m" "c" "b" Enter)",
       "Make Data Table Menu", true},
  };
  return seeds;
}

std::optional<std::vector<uint8_t>> SeedInput(const Seed& seed, const fs::path& repository) {
  std::array<std::string, kTableFileCount> tables;
  // The last four characters of the table's name pick its slot: BUDGET.SLK gives .SLK, which
  // FUZZ.SLK ends with. A name that is not empty must have at least four characters, or substr
  // throws.
  if (!seed.table.empty()) {
    const std::optional<std::string> table = ReadText(repository / "examples" / seed.table);
    if (!table) return std::nullopt;
    // The table goes to the file of its kind: FUZZ.VEL, FUZZ.SLK or FUZZ.DIF.
    for (size_t i = 0; i < kTableFileCount; ++i)
      if (std::string_view(kTableFileNames[i]).ends_with(seed.table.substr(seed.table.size() - 4)))
        tables[i] = *table;
  }
  return EncodeProgramInput(tables, seed.script);
}

std::optional<std::string> DictionaryText(const fs::path& repository) {
  std::string text =
      "# Made by program_driver --write-seeds from fuzz/program/program_seeds.cpp: the menus'\n"
      "# command phrases as step bytes, then the readers' dictionaries.\n";
  for (std::string_view phrase : kCommandPhrases) {
    const std::optional<std::vector<uint8_t>> steps = EncodeSteps(phrase);
    // One phrase that does not encode fails the whole dictionary, so it cannot drop out unnoticed.
    if (!steps) return std::nullopt;
    text += '"';
    for (uint8_t step : *steps) {
      // Backslash, x, two hex digits and the closing null fill the five bytes exactly: step 10
      // becomes \x0A.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", step);
      text += escaped;
    }
    text += "\"\n";
  }
  for (const char* reader : {"vel.dict", "sylk.dict", "dif.dict"}) {
    const std::optional<std::string> entries = ReadText(repository / "fuzz" / reader);
    if (!entries) return std::nullopt;
    text += *entries;
    // Without this the last entry of one dictionary would run into the first line of the next.
    if (!text.ends_with('\n')) text += '\n';
  }
  return text;
}

// Must come before the next RunProgramOnce, which clears the folders looked at here, and the run
// must have been given seed.marker, since marker_seen speaks for no other text. The first failed
// test is the answer.
std::optional<std::string> CheckSeedRun(const Seed& seed, const Sandbox& sandbox,
                                        const RunReport& report) {
  if (report.fault) return *report.fault;
  if (!seed.marker.empty() && !report.marker_seen)
    return "never showed \"" + std::string(seed.marker) + "\"";
  if (seed.chart && report.graphics_presents == 0) return "showed no chart";
  if (seed.printed && fs::is_empty(sandbox.print)) return "printed nothing";
  if (seed.snapshot) {
    bool found = false;
    // The tables lie in this folder too, but FUZZ.VEL has letters where a snapshot name has its
    // three digits.
    for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.home))
      found = found || IsSnapshotName(entry.path().filename().string());
    if (!found) return "wrote no snapshot";
  }
  return std::nullopt;
}

}  // namespace veldrix::fuzz
