/*
 * Makes random digit strings for ids, and narrows doubles to int without an undefined conversion.
 */
#include "model/math_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"

namespace quorvel::MathUtils {

std::string generateRandomString(int digits) {
    std::string text = "1";
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + rng().integer(0, 10));
    return text;
}

int saturate(double value) {
    using Limits = std::numeric_limits<int>;
    // A NaN would pass through std::clamp unchanged, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace quorvel::MathUtils
