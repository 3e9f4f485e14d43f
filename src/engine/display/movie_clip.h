#pragma once

#include "engine/animation/animatable.h"
#include "engine/display/image.h"

namespace quorvel {

/// An image that loops through frames of one size while it is on a clock.
class MovieClip : public Image, public IAnimatable {
public:
    /// There must be at least one frame.
    MovieClip(std::vector<Texture> frames, double framesPerSecond);

    std::size_t currentFrame() const;
    void showFrame(std::size_t frame);

    void advanceTime(double seconds) override;

private:
    std::vector<Texture> _frames;
    double _framesPerSecond;
    double _elapsed = 0;
};

}  // namespace quorvel
