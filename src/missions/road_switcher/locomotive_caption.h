#pragma once

#include "engine/animation/tween.h"
#include "engine/display/text_field.h"
#include "train/train.h"

namespace quorvel {

/// A line of text that begins centred over a locomotive's roof.
class LocomotiveCaption : public TextField {
public:
    LocomotiveCaption(const ATrain& train, std::string_view message);

    /// Rises and fades to nothing.
    Tween& floatAway(double seconds);
};

}  // namespace quorvel
