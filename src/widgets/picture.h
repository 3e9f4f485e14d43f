#pragma once

#include <string_view>

#include "engine/display/movie_clip.h"
#include "engine/display/tiled_image.h"

// The game's pictures by name. Sizes given here are design points, and each object is named after its
// texture.
namespace quorvel {

struct Height {
    double points = 0;
};

class Picture : public Image {
public:
    Picture(std::string_view textureName, double widthInPoints);
    Picture(std::string_view textureName, Height height);
};

/// The frames whose names begin with `prefix`. It plays while it is on a clock.
class Clip : public MovieClip {
public:
    Clip(std::string_view prefix, double framesPerSecond, double widthInPoints);
};

/// A seamless ground over `area`, which is in pixels. It takes no touches.
class Ground : public TiledImage {
public:
    Ground(std::string_view textureName, Size area, double opacity = 1);
};

/// The splash picture, as wide as the screen and standing on its bottom edge.
class SplashBackground : public Image {
public:
    SplashBackground();
};

}  // namespace quorvel
