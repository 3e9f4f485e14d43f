// How long a change of state takes, and what is drawn while nothing changes.

#include "busy_scenes.h"
#include "engine/runtime.h"
#include "figures.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

constexpr int ROUNDS = 9;
constexpr int IDLE_SECONDS = 5;

// With no window an atlas's pages are not decoded, so a stage that waits for one is timed without that.
std::vector<double> measureStateChanges() {
    BusyApp app({2400, 1080}, {});
    app.startWithFullYard();
    model().cache_reveal = LOCO_ALCO_C415;
    model().tripTime = 30;

    std::array<std::vector<double>, ENUM_NAMES<AppState>.size()> times;
    for (int round = 0; round < ROUNDS; ++round) {
        for (std::size_t state = 0; state < times.size(); ++state) {
            times.at(state).push_back(millisecondsOf([&] {
                app.enter(static_cast<AppState>(state));
                Runtime::getInstance().freeDisposed();
                Runtime::getInstance().composeFrame();
            }));
        }
    }
    double slowest = 0;
    for (const std::vector<double>& samples : times) slowest = std::max(slowest, percentile(samples, 0.5));
    return {slowest};
}

int framesDrawnWhileWaiting(HeadlessApp& app) {
    Runtime::getInstance().composeFrame();
    int drawn = 0;
    for (int tick = 0; tick < IDLE_SECONDS * TICKS_PER_SECOND; ++tick) {
        app.tick();
        drawn += Runtime::getInstance().composeFrame() ? 1 : 0;
    }
    return drawn;
}

std::vector<double> measureIdleFrames() {
    BusyApp app({1136, 640}, {});
    app.startWithFullYard();
    const int onMainMenu = framesDrawnWhileWaiting(app);
    app.enter(APP_STATE_RAILYARD);
    app.deactivate();
    return {static_cast<double>(onMainMenu + framesDrawnWhileWaiting(app))};
}

const Measurement STATE_CHANGES({"state_change_ms"}, measureStateChanges);
const Measurement IDLE_FRAMES({"idle_frames"}, measureIdleFrames);

}  // namespace
}  // namespace quorvel
