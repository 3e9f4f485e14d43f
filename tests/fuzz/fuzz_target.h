#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

namespace quorvel {

/// Each fuzz target defines this once.
void fuzz(std::string_view input);

/// A crash is how a fuzzer learns of a finding.
inline void require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

}  // namespace quorvel
