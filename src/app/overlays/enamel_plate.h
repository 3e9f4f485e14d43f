#pragma once

#include "engine/display/image.h"
#include "engine/display/sprite.h"

namespace quorvel {

inline constexpr Color BRASS = 0xE2B857;
inline constexpr Color ENAMEL_NAVY = 0x1A3149;
inline constexpr Color ENAMEL_BLUE = 0x2A5078;
inline constexpr Color ENAMEL_GREEN = 0x2B7D43;

struct PlateStyle {
    Color enamel = ENAMEL_NAVY;
    /// In design points.
    double cornerRadius = 0;
    double rimWidth = 0;
};

/// A rounded enamel sign in a brass rim, `size` pixels large. It is painted here rather than taken from the
/// atlas, since dialogs are needed before that has loaded.
Texture paintEnamelPlate(Size size, const PlateStyle& style);

/// A captioned plate that darkens under the finger. Sliding off it before letting go calls the tap off.
class EnamelButton final : public Sprite {
public:
    EnamelButton(std::string_view caption, Size size, Color enamel, std::function<void()> action);
};

}  // namespace quorvel
