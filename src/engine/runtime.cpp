/*
 * Drives the engine's tick, composes the stage into draw lists and renders pictures to bitmaps.
 * Frames alternate between two lists, so a new one can be compared with the last. Drawing goes
 * through the window's renderer, or through an offscreen one that is made on first need.
 */
#include "engine/runtime.h"

#include "engine/audio/sound_output.h"
#include "engine/render/sdl_renderer.h"

namespace quorvel {
namespace {

constexpr std::size_t USUAL_PEAK_DISPOSALS = 1024;

}  // namespace

Runtime::Runtime(Size screen, const std::filesystem::path& fontFolder, SdlRenderer* window)
    : _window(window),
      _fonts(fontFolder),
      _workers(window ? Workers::Mode::threads : Workers::Mode::deferred),
      _stage(screen) {
    _graveyard.reserve(USUAL_PEAK_DISPOSALS);
}

Runtime::~Runtime() {
    // The graveyard is emptied last, to take in whatever clearing the stage and the clock may
    // dispose of.
    _stage.clear();
    _frameClock.purge();
    freeDisposed();
}

void Runtime::tick() {
    _workers.deliver();
    _valueTweener.advanceTime(TICK_SECONDS);
    _frameClock.advanceTime(TICK_SECONDS);
    SoundOutput::getInstance().update();
    freeDisposed();
}

bool Runtime::composeFrame() {
    const DrawList& previous = _frames[_currentFrame];
    _currentFrame = 1 - _currentFrame;
    DrawList& next = _frames[_currentFrame];
    next.clear(_stage.size());
    _stage.draw(next, {});
    return next != previous;
}

Bitmap Runtime::drawToBitmap(const DisplayObject& object) {
    const Rect box = object.boundsUnder({});
    DrawList list;
    // At least 1 by 1, even for an object without extent; a width of 10.7 becomes 10.
    list.clear({std::max(1.0, std::floor(box.width)), std::max(1.0, std::floor(box.height))});
    object.draw(list, {.transform = {.tx = -box.x, .ty = -box.y}});
    return renderer().drawToBitmap(list, {});
}

Bitmap Runtime::drawStageToBitmap(std::optional<Size> picture) {
    DrawList list;
    list.clear(_stage.size());
    _stage.draw(list, {});
    return renderer().drawToBitmap(list, SdlRenderer::BACKGROUND, picture.value_or(_stage.size()));
}

SdlRenderer& Runtime::renderer() {
    if (_window) return *_window;
    if (!_offscreen) _offscreen = std::make_unique<SdlRenderer>();
    return *_offscreen;
}

void Runtime::freeDisposed() {
    // A destructor may dispose more.
    while (!_graveyard.empty()) {
        // The pointer leaves the vector before its object can die at the end of the round, so a
        // push from the destructor cannot disturb the entry being removed.
        const std::shared_ptr<DisplayObject> last = std::move(_graveyard.back());
        _graveyard.pop_back();
    }
    // Without this check, `renderer()` would create an offscreen renderer just to release its
    // textures.
    if (_window || _offscreen) renderer().releaseUnusedTextures();
}

}  // namespace quorvel
