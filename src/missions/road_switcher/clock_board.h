#pragma once

#include "engine/display/sprite.h"
#include "engine/display/text_field.h"

namespace quorvel {

/// A moment on the wall clock as the player's local time: "10:17:00 AM". Short enough never to allocate.
std::string timeOfDay(double epochMs);

/// The station's clock. It waits above the middle of the screen's top edge until it slides in.
class ClockBoard : public Sprite {
public:
    ClockBoard();

    void showTime(double epochMs);
    void slideIn();

private:
    TextField& _time;
};

}  // namespace quorvel
