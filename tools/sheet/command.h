#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <exception>

namespace quorvel {

/// The frame of a tool's `main`: checks the number of arguments and turns a failure into one line.
template <class Work>
int runCommand(bool argumentsFit, const char* usage, Work work) {
    if (!argumentsFit) {
        fmt::print(stderr, "usage: {}\n", usage);
        return EXIT_FAILURE;
    }
    try {
        work();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace quorvel
