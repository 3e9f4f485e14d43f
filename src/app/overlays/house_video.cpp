/*
 * Runs the clip by counting ticks; reaching the end closes it and pays the reward, while closing
 * it sooner leaves the callback uncalled.
 */
#include "app/overlays/house_video.h"

#include "engine/runtime.h"

namespace quorvel {

void HouseVideo::show(std::function<void()> onRewarded) {
    if (!isReady()) return;
    _onRewarded = std::move(onRewarded);
    _ticks = 0;
    _clip = Runtime::getInstance().stage().add<HouseClip>(SECONDS, [this] { close(); });
}

void HouseVideo::tick() {
    if (!isPlaying()) return;
    const double elapsed = ++_ticks * TICK_SECONDS;
    if (elapsed < SECONDS) return _clip->showMoment(elapsed);
    close();
    // The callback is emptied before it runs, so one showing cannot reward twice.
    std::exchange(_onRewarded, {})();
}

}  // namespace quorvel
