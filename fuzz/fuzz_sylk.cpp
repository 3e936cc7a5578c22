/*
 * Runs ImportSylk on each fuzzed input through the shared ReadOneFile checks.
 */
#include "fuzz_reader.h"
#include "table/sylk_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return veldrix::fuzz::ReadOneFile(veldrix::table::ImportSylk, data, size);
}
