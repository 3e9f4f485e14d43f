#pragma once

#include <string>

namespace quorvel::MathUtils {

/// "1" followed by the given number of random digits; the default suits ids of locomotives and contracts.
std::string generateRandomString(int digits = 20);

/// Cuts towards zero and stops at the limits of 32 bits. Not-a-number gives 0.
int saturate(double value);

/// A sum that stops at the limits of 32 bits instead of wrapping.
inline int saturatingAdd(int a, int b) {
    return saturate(static_cast<double>(a) + b);
}

}  // namespace quorvel::MathUtils
