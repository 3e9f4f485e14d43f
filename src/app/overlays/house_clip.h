#pragma once

#include "engine/display/quad.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"

namespace quorvel {

/// A short film that fills the screen: an express overtakes a freight train, under a slogan and a countdown.
class HouseClip final : public Sprite {
public:
    HouseClip(double seconds, std::function<void()> onClose);

    void showMoment(double elapsedSeconds);

private:
    struct Run {
        Sprite& train;
        Point from;
        Point to;
    };

    void addCaptions(std::function<void()> onClose);

    double _seconds;
    Sprite& _scene = add<Sprite>();
    std::vector<Run> _runs;
    Ref<TextField> _slogan;
    Ref<TextField> _countdown;
    Ref<Quad> _progress;
};

}  // namespace quorvel
