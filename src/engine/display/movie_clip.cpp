/*
 * Keeps only the elapsed time and derives the frame from it, changing the texture when that frame
 * changes.
 */
#include "engine/display/movie_clip.h"

namespace quorvel {

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : Image(frames.at(0)), _frames(std::move(frames)), _framesPerSecond(framesPerSecond) {}

std::size_t MovieClip::currentFrame() const {
    // The remainder makes the clip loop: with 4 frames at 10 a second, 0.55 seconds gives 5, hence
    // frame 1.
    return static_cast<std::size_t>((_elapsed + TIME_TOLERANCE) * _framesPerSecond) % _frames.size();
}

void MovieClip::showFrame(std::size_t frame) {
    _elapsed = static_cast<double>(frame) / _framesPerSecond;
    setTexture(_frames[currentFrame()]);
}

void MovieClip::advanceTime(double seconds) {
    const std::size_t before = currentFrame();
    _elapsed += seconds;
    if (currentFrame() != before) setTexture(_frames[currentFrame()]);
}

}  // namespace quorvel
