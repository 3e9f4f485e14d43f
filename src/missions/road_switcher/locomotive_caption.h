#pragma once

#include "engine/animation/tween.h"
#include "engine/display/text_field.h"
#include "train/train.h"

namespace quorvel {

/// A line of text that begins centred over a locomotive's roof.
class LocomotiveCaption : public TextField {
public:
    LocomotiveCaption(const ATrain& train, std::string_view message);

    /// Rises and fades to nothing, stopping short of whichever of these boxes lies above it, so that it never
    /// fades over them. Where one of them leaves it too little room, it sinks from under the locomotive
    /// instead.
    Tween& floatAway(double seconds, std::initializer_list<Rect> overhead = {});

private:
    double _locomotiveBottom;
};

}  // namespace quorvel
