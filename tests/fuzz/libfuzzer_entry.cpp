/*
 * Passes each input that libFuzzer makes to the linked target.
 */
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    quorvel::fuzz({data, size});
    return 0;
}
