/*
 * Runs ReadTableFile on each fuzzed input through the shared ReadOneFile checks.
 */
#include "fuzz_reader.h"
#include "table_dialogs/table_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return veldrix::fuzz::ReadOneFile(veldrix::table_dialogs::ReadTableFile, data, size);
}
