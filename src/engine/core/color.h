/*
 * Packs colours into plain integers and blends two of them channel by channel.
 */
#pragma once

#include <cstdint>

namespace quorvel {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// Goes from `from` at 0 to `to` at 1.
constexpr Color mix(Color from, Color to, double share) {
    Color mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double start = (from >> shift) & 0xFF;
        const double end = (to >> shift) & 0xFF;
        // The cast cuts off fractions: black and white at 0.5 give 127.5, stored as 127. `share`
        // must lie within 0 and 1, or a channel may spill into its neighbour.
        mixed |= static_cast<Color>(start + (end - start) * share) << shift;
    }
    return mixed;
}

}  // namespace quorvel
