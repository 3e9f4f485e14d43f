#pragma once

#include "engine/display/sprite.h"

namespace quorvel {

/// A bobbing marker that goes at a tap. Its position is the top left corner of its box.
class Pin : public Sprite {
public:
    static constexpr double WIDTH = 70;

    Pin(std::string_view pinName, std::string_view symbol, Point place,
        std::function<void(const Pin&)> onTapped);
};

}  // namespace quorvel
