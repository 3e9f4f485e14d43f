#pragma once

#include <array>
#include <optional>
#include <set>

#include "engine/animation/value_tweener.h"
#include "engine/assets/font_library.h"
#include "engine/core/singleton.h"
#include "engine/core/workers.h"
#include "engine/display/stage.h"

namespace quorvel {

class SdlRenderer;

/// One run of the engine: the stage, the frame clock and what serves them. A Random, a WallClock and a
/// SoundOutput must outlive it.
class Runtime : public Singleton<Runtime> {
public:
    /// Without a window's renderer, background work is done at fixed ticks and atlas pages are decoded only
    /// when they are drawn, so a run is quick and can be repeated exactly.
    Runtime(Size screen, const std::filesystem::path& fontFolder, SdlRenderer* window = nullptr);
    ~Runtime();

    /// Advances everything by 1/60 s, then frees what was disposed.
    void tick();

    /// Writes the stage into `frame()`, and tells whether the picture differs from the one before.
    bool composeFrame();
    const DrawList& frame() const { return _frames[_currentFrame]; }

    /// The object alone, in its own space, on a transparent ground.
    Bitmap drawToBitmap(const DisplayObject& object);
    /// Without a size, the stage's own. A picture of another size holds the stage in its middle, with bars.
    Bitmap drawStageToBitmap(std::optional<Size> picture = {});

    Stage& stage() { return _stage; }
    Juggler& frameClock() { return _frameClock; }
    ValueTweener& valueTweener() { return _valueTweener; }
    Workers& workers() { return _workers; }
    FontLibrary& fonts() { return _fonts; }
    bool hasWindow() const { return _window != nullptr; }
    SdlRenderer& renderer();

    void keepUntilEndOfTick(std::shared_ptr<DisplayObject> object) {
        _graveyard.push_back(std::move(object));
    }
    /// Frees them now. Nothing of the game may be running.
    void freeDisposed();

    void reportMissingAsset(std::string_view name) { _missingAssets.emplace(name); }
    const std::set<std::string>& missingAssets() const { return _missingAssets; }

private:
    SdlRenderer* _window;
    std::unique_ptr<SdlRenderer> _offscreen;
    std::set<std::string> _missingAssets;
    FontLibrary _fonts;
    Workers _workers;
    Juggler _frameClock;
    ValueTweener _valueTweener;
    std::vector<std::shared_ptr<DisplayObject>> _graveyard;
    Stage _stage;
    std::array<DrawList, 2> _frames;
    std::size_t _currentFrame = 0;
};

inline Juggler& frameClock() {
    return Runtime::getInstance().frameClock();
}

}  // namespace quorvel
