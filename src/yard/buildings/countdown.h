#pragma once

#include "engine/display/sprite.h"
#include "engine/display/text_field.h"

namespace quorvel {

/// A caption over a running time on a dark bar. Its origin is the middle of the caption's foot.
class Countdown : public Sprite {
public:
    Countdown(std::string_view caption, bool hasIcon);

    void setRemaining(double ms);

private:
    TextField* _time;
};

}  // namespace quorvel
