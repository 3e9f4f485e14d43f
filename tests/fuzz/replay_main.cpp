// Stands in for libFuzzer in the ordinary builds: gives the target each of the files named.

#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "fuzz/fuzz_target.h"

int main(int argc, char** argv) {
    quorvel::require(argc > 1, "there are files to replay");
    for (const char* path : std::span(argv + 1, argv + argc)) {
        std::ifstream file(path, std::ios::binary);
        quorvel::require(file.is_open(), fmt::format("{} can be read", path));
        quorvel::fuzz(std::string(std::istreambuf_iterator(file), {}));
    }
}
