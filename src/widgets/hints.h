#pragma once

#include "engine/animation/tween.h"
#include "engine/display/text_field.h"
#include "widgets/picture.h"

// First-time hints. They move with the level clock.
namespace quorvel {

/// Bobs the object 10 points up and back, half a second each way, for ever unless the caller says otherwise.
Tween& bob(DisplayObject& object);

/// A bobbing hand with its top left corner, which is about its fingertip, at `place`.
class HintHand : public Picture {
public:
    static constexpr std::string_view NAME = "hand";

    explicit HintHand(Point place);
};

/// An outlined text that stands for three seconds, then rises and goes. It starts to rise from wherever its
/// caller has put it.
class RisingHint : public TextField {
public:
    explicit RisingHint(std::string_view message);
};

}  // namespace quorvel
