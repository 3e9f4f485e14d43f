// What one tick of the busiest scenes costs before anything is rasterised.

#include <atomic>
#include <cstdlib>
#include <set>

#include "busy_scenes.h"
#include "engine/runtime.h"
#include "figures.h"

namespace {

// Atomic, because allocations may come from several threads.
std::atomic<std::size_t> allocations = 0;

}  // namespace

// Every allocation of the C++ library comes through here.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Both forms of delete are replaced along with new, since memory from malloc has to go back
// through free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace quorvel {
namespace {

/// Enough of the game to tell afterwards whether a tick created something.
struct Census {
    explicit Census(const HeadlessApp& app)
        : timed(Juggler::madeSoFar()), sounds(app.sounds.played().size()), commits(app.storage.commits) {
        HeadlessApp::stage().forEachDescendant([this](DisplayObject& object) { objects.insert(&object); });
    }

    // True also when objects have gone: {A, B} before and {A} now pass, {A, C} do not. The check
    // needs sorted ranges, which the sets provide.
    bool hasNothingNewSince(const Census& before) const {
        return timed == before.timed && sounds == before.sounds && commits == before.commits &&
               std::ranges::includes(before.objects, objects);
    }

    std::set<const DisplayObject*> objects;
    std::size_t timed;
    std::size_t sounds;
    int commits;
};

void tickAndCompose(const std::function<void()>& tick) {
    tick();
    Runtime::getInstance().composeFrame();
}

std::vector<double> measureTime() {
    std::map<AppState, std::vector<double>> times;
    std::size_t mostDrawCalls = 0;
    BusyApp app({2400, 1080}, [&](const auto& tick) {
        // Looked up before the tick, so a tick that changes the state counts for the scene in
        // which it began.
        std::vector<double>& ofScene = times[app.state()];
        ofScene.push_back(millisecondsOf([&] { tickAndCompose(tick); }));
        mostDrawCalls = std::max(mostDrawCalls, Runtime::getInstance().frame().batches().size());
    });
    app.playBusyScenes();

    double worst = 0;
    // Taken per scene, so that the slow ticks of one are not thinned out by the many quick ones of
    // another.
    for (const auto& [scene, samples] : times) worst = std::max(worst, percentile(samples, 0.99));
    return {worst, static_cast<double>(mostDrawCalls)};
}

std::vector<double> measureAllocations() {
    std::size_t most = 0;
    BusyApp app({2400, 1080}, [&](const auto& tick) {
        // Has to come before the first census, which notes how many sounds have been played.
        app.sounds.forgetPlayed();
        const Census before(app);
        // A census allocates as it fills its set, so the first is finished before the count is
        // read and the second is taken after it.
        const std::size_t start = allocations;
        tickAndCompose(tick);
        const std::size_t made = allocations - start;
        // A tick that made an object, a sound or a commit may allocate and is left out. What
        // remains is the most that a tick allocated with nothing new to show for it; a tick
        // without allocations skips the second walk.
        if (made > 0 && Census(app).hasNothingNewSince(before)) most = std::max(most, made);
    });
    app.playBusyScenes();
    return {static_cast<double>(most)};
}

// The names stand in the order of the values that measureTime() returns, as they are paired by
// index when printed.
const Measurement TICKS({"tick_p99_ms", "draw_calls"}, measureTime);
const Measurement ALLOCATIONS({"steady_allocations"}, measureAllocations);

}  // namespace
}  // namespace quorvel
