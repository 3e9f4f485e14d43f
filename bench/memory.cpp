// The most memory that the busiest scenes take in a window.

#include <malloc.h>

#include <fstream>
#include <set>
#include <thread>

#include "busy_scenes.h"
#include "engine/assets/resource_directory.h"
#include "engine/audio/mixer_output.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime.h"
#include "figures.h"
#include "platform/desktop/window.h"

namespace quorvel {
namespace {

constexpr int TICKS_PER_DRAWN_FRAME = 60;

// The field is given with its colon, as it stands in the file. A line of 204800 kB gives 200; a
// field that is not found gives 0.
double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Forgets what earlier measurements took.
void resetPeak() {
    // Free heap goes back to the system first, because the reset below sets the peak to what is
    // resident at that moment, not to zero.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakOfScenes(std::set<std::string>& soundsPlayed) {
    resetPeak();
    Window window(Size{1136, 640}, false, resourceDirectory() / "icon.png");
    SdlRenderer renderer(window.sdl(), window.screen());
    window.show();
    int ticks = 0;
    BusyApp app(window.screen(), [&](const auto& tick) {
        tick();
        // The game runs every tick, but one in sixty is drawn, which is enough to bring textures
        // into memory without the cost of drawing them all.
        if (++ticks % TICKS_PER_DRAWN_FRAME != 0) return;
        Runtime::getInstance().composeFrame();
        renderer.draw(Runtime::getInstance().frame());
        renderer.present();
        for (const SoundRecorder::Sound& sound : app.sounds.playing()) soundsPlayed.insert(sound.name);
    });
    app.window = &renderer;
    app.playBusyScenes();
    return statusMegabytes("VmHWM:");
}

// The scenes only record their sounds, so what the mixer takes for them is measured apart and added.
double peakOfMixer(const std::set<std::string>& sounds) {
    resetPeak();
    // What the scenes left behind is still resident, so only the growth counts: 300 before and a
    // peak of 340 give 40.
    const double before = statusMegabytes("VmRSS:");
    // A driver already set in the environment wins; otherwise no sound hardware is needed.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    MixerOutput mixer;
    for (const auto& file : std::filesystem::directory_iterator(resourceDirectory() / "audio")) {
        mixer.prepare(file.path());
        // Every file is prepared, but just those heard in the scenes are played, matched by file
        // name without its extension.
        if (sounds.contains(file.path().stem())) mixer.play(file.path(), {.volume = 0});
    }
    // Two seconds of real time, slept through tick by tick, so that playback can take the buffers
    // it needs.
    for (int tick = 0; tick < 2 * TICKS_PER_SECOND; ++tick) {
        mixer.update();
        std::this_thread::sleep_for(std::chrono::duration<double>(TICK_SECONDS));
    }
    return statusMegabytes("VmHWM:") - before;
}

std::vector<double> measure() {
    std::set<std::string> sounds;
    // A statement of its own, since it fills the set that peakOfMixer() reads: in a single sum the
    // order of the two calls would not be fixed.
    const double scenes = peakOfScenes(sounds);
    return {scenes + peakOfMixer(sounds)};
}

const Measurement MEMORY({"peak_rss_mb"}, measure);

}  // namespace
}  // namespace quorvel
