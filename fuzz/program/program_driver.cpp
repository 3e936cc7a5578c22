// The whole-program fuzz target's harness without libFuzzer, for the tests and by hand:
//   program_driver --write-seeds REPOSITORY   writes fuzz/corpus/program/ and fuzz/program.dict
//   program_driver --check-seeds REPOSITORY   both as written, and each seed reaching its screen
//   program_driver --check-oracle                  a write beside the home folder is seen
//   program_driver --show FILE                     the tables' sizes and the key script of an input
//   program_driver FILE...                         runs inputs (a fault libFuzzer kept)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program/program_input.h"
#include "program/program_run.h"
#include "program/program_sandbox.h"
#include "program/program_seeds.h"

namespace {

namespace fs = std::filesystem;
using namespace veldrix::fuzz;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

fs::path CorpusIn(const fs::path& repository) {
  return repository / "fuzz/corpus/program";
}
fs::path DictionaryIn(const fs::path& repository) {
  return repository / "fuzz/program.dict";
}

int WriteSeeds(const fs::path& repository) {
  fs::create_directories(CorpusIn(repository));
  for (const Seed& seed : Seeds()) {
    const auto bytes = SeedInput(seed, repository);
    if (!bytes) {
      std::fprintf(stderr, "%s: cannot be written\n", std::string(seed.name).c_str());
      return 1;
    }
    std::ofstream(CorpusIn(repository) / seed.name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
  }
  const std::optional<std::string> dictionary = DictionaryText(repository);
  if (!dictionary) {
    std::fprintf(stderr, "the dictionary cannot be written\n");
    return 1;
  }
  std::ofstream(DictionaryIn(repository), std::ios::binary) << *dictionary;
  return 0;
}

int CheckSeeds(const fs::path& repository) {
  const fs::path corpus = CorpusIn(repository);
  // The whole repository stays in sight: the seeds are made from its examples and dictionaries,
  // and it may lie below /tmp, which the private root covers.
  const std::vector<std::string> kept = {fs::absolute(repository).string()};
  const Sandbox& sandbox = EnterSandbox(kept);
  int failures = 0;
  const auto dictionary = DictionaryText(repository);
  if (!dictionary || ReadBytes(DictionaryIn(repository)) !=
                         std::vector<uint8_t>(dictionary->begin(), dictionary->end())) {
    std::printf("program.dict         differs from what --write-seeds makes (run it)\n");
    ++failures;
  }
  for (const Seed& seed : Seeds()) {
    const std::string name(seed.name);
    const auto expected = SeedInput(seed, repository);
    const auto stored = ReadBytes(corpus / seed.name);
    std::optional<std::string> problem;
    if (!expected) {
      problem = "its script does not encode";
    } else if (stored != *expected) {
      problem = "differs from what --write-seeds makes (run it)";
    } else {
      problem = CheckSeedRun(seed, sandbox,
                             RunProgramOnce(sandbox, DecodeProgramInput(stored), seed.marker));
    }
    std::printf("%-20s %s\n", name.c_str(), problem ? problem->c_str() : "ok");
    failures += problem.has_value();
  }
  // Only the seeds: an input a fuzzing run kept does not belong here, as nothing writes it
  // again when the input's layout changes.
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
    const std::string name = entry.path().filename().string();
    if (std::ranges::none_of(Seeds(), [&](const Seed& seed) { return seed.name == name; })) {
      std::printf("%-20s is no seed of the harness (remove it)\n", name.c_str());
      ++failures;
    }
  }
  // The mutator's new shapes are tables the program takes: every shape of the square table
  // still draws its chart.
  for (const Seed& seed : Seeds()) {
    if (seed.name != "square_column") continue;
    const auto bytes = SeedInput(seed, repository);
    int refused = 0;
    for (int rows = 1; rows <= 12; ++rows) {
      for (int columns = 1; columns <= 12; ++columns) {
        const auto report =
            RunProgramOnce(sandbox, DecodeProgramInput(WithTableShape(*bytes, rows, columns)));
        refused += report.fault.has_value() || report.graphics_presents == 0;
      }
    }
    std::printf("%-20s %s\n", "reshaped tables",
                refused == 0 ? "ok" : (std::to_string(refused) + " shapes drew no chart").c_str());
    failures += refused > 0;
  }
  return failures == 0 ? 0 : 1;
}

int CheckOracle() {
  const Sandbox& sandbox = EnterSandbox({});
  const ProgramInput quiet;
  if (const auto fault = RunProgramOnce(sandbox, quiet).fault) {
    std::printf("a run that writes nothing: %s\n", fault->c_str());
    return 1;
  }
  // A file made while the program runs is, to the checks, one the program made.
  const std::vector<fs::path> strays = {sandbox.home.parent_path() / "PLANTED.TXT",
                                        "/STRAY.VEL",
                                        "/tmp/STRAY.VEL",
                                        sandbox.home / "GRAFSHOT.0001",
                                        sandbox.print / "notes.txt",
                                        sandbox.home.parent_path() / "GONE.TMP"};
  int failures = 0;
  for (const fs::path& stray : strays) {
    // Without the private root, / and /tmp are the machine's own and not watched.
    if (!sandbox.whole_file_system && (stray.parent_path() == "/" || stray.parent_path() == "/tmp"))
      continue;
    ProgramInput input;
    input.steps = {*StepFor("Esc")};
    const RunReport report = RunProgramOnce(sandbox, input, {}, [&] {
      std::ofstream(stray) << "x";
      // A file made and removed again before the checks look is seen all the same.
      if (stray.filename() == "GONE.TMP") fs::remove(stray);
    });
    std::error_code ignored;
    fs::remove(stray, ignored);
    std::printf("%-40s %s\n", stray.c_str(), report.fault ? report.fault->c_str() : "NOT SEEN");
    failures += !report.fault;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  PrepareSandbox();
  if (args.size() == 2 && args[0] == "--write-seeds") return WriteSeeds(args[1]);
  if (args.size() == 2 && args[0] == "--check-seeds") return CheckSeeds(args[1]);
  if (args.size() == 1 && args[0] == "--check-oracle") return CheckOracle();
  if (args.size() == 2 && args[0] == "--show") {
    const ProgramInput input = DecodeProgramInput(ReadBytes(args[1]));
    for (size_t i = 0; i < kTableFileCount; ++i)
      std::printf("%s: %zu bytes\n", kTableFileNames[i], input.tables[i].size());
    std::printf("keys: %s\n", ScriptOf(input).c_str());
    return 0;
  }
  if (args.empty() || args[0].starts_with("--")) {
    std::fprintf(stderr,
                 "usage: program_driver --write-seeds|--check-seeds REPOSITORY\n"
                 "       program_driver --check-oracle | --show FILE\n"
                 "       program_driver FILE...\n");
    return 2;
  }
  const Sandbox& sandbox = EnterSandbox({});
  int faults = 0;
  for (const std::string& file : args) {
    const auto report = RunProgramOnce(sandbox, DecodeProgramInput(ReadBytes(file)));
    std::printf("%s: %s\n", file.c_str(), report.fault ? report.fault->c_str() : "ok");
    faults += report.fault.has_value();
  }
  return faults == 0 ? 0 : 1;
}
