#pragma once

#include "engine/display/image.h"
#include "engine/display/sprite.h"

namespace quorvel {

/// One day of the daily reward's week, with what it pays.
class DayPanel : public Sprite {
public:
    DayPanel(int day, int coins, double widthInPixels);

    void markClaimed();

private:
    Image& _background;
    Image& _check;
};

}  // namespace quorvel
