#include "fuzz_reader.h"
#include "table/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return veldrix::fuzz::ReadOneFile(veldrix::table::ReadTableFile, data, size);
}
