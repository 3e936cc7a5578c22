// The whole program on the headless back end, started in a home folder that holds a fuzzed
// table file of each kind, driven by a fuzzed script of every key it knows and pauses, inside a
// sandbox that sees every file it writes (program/). It must never crash, answer every key
// within a bound, and write nothing but its tables, its snapshots and its printed pages.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program/program_input.h"
#include "program/program_run.h"
#include "program/program_sandbox.h"

namespace {

// The folders libFuzzer reads and writes: the corpus folders, the inputs' folders, where the
// artifacts go.
std::vector<std::string>& LibFuzzerFolders() {
  static std::vector<std::string> folders;
  return folders;
}

}  // namespace

// Shorter allocation stacks and a smaller quarantine: recording 30 frames for every one of the
// program's many small strings was a tenth of a run, and the default quarantine of 256 MB
// grew each process to 450 MB. A freed block still waits behind 16 MB of others.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "malloc_context_size=5:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::string arg = (*argv)[i];
    if (arg.starts_with("-exact_artifact_path=")) {
      LibFuzzerFolders().push_back(
          std::filesystem::absolute(arg.substr(arg.find('=') + 1)).parent_path().string());
    } else if (arg.starts_with("-artifact_prefix=")) {
      const std::string prefix = arg.substr(arg.find('=') + 1);
      LibFuzzerFolders().push_back(prefix.ends_with('/') ? prefix
                                                         : prefix.substr(0, prefix.rfind('/') + 1));
    } else if (!arg.starts_with("-")) {
      // A corpus folder, or an input to run (read after the sandbox is made, when more follow).
      LibFuzzerFolders().push_back(std::filesystem::is_directory(arg)
                                       ? arg
                                       : std::filesystem::absolute(arg).parent_path().string());
    }
  }
  std::erase(LibFuzzerFolders(), std::string());
  veldrix::fuzz::PrepareSandbox();
  return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

// One mutation in eight gives FUZZ.VEL a new shape (1 to 12 rows and columns); of the others,
// three in four change only the key steps: the tables are most of an input's bytes, and a
// change that lands anywhere would nearly always change a table the keys never open. The steps
// are the input's tail, so they may grow up to the whole input's limit.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size,
                                          unsigned int seed) {
  using namespace veldrix::fuzz;
  if (seed % 8 == 0) {
    const int rows = static_cast<int>(seed / 8 % 12) + 1;
    const int columns = static_cast<int>(seed / 96 % 12) + 1;
    const std::vector<uint8_t> reshaped = WithTableShape({data, size}, rows, columns);
    if (reshaped.size() <= max_size) {
      std::copy(reshaped.begin(), reshaped.end(), data);
      return reshaped.size();
    }
  }
  const size_t keys = KeyStepsOffset({data, size});
  if (seed % 4 == 1 || keys >= size) return LLVMFuzzerMutate(data, size, max_size);
  return keys + LLVMFuzzerMutate(data + keys, size - keys, max_size - keys);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veldrix::fuzz;
  // Entered on the first input, so that a process that only starts the workers stays outside.
  const Sandbox& sandbox = EnterSandbox(LibFuzzerFolders());
  const RunReport report = RunProgramOnce(sandbox, DecodeProgramInput({data, size}));
  if (report.fault) {
    std::fprintf(stderr, "%s\n", report.fault->c_str());
    std::abort();
  }
  return 0;
}
