/*
 * Runs the game in a desktop window. One loop lets the services catch up, runs the ticks that have
 * come due, draws if the picture may differ, and then sleeps in SDL until an event arrives or the
 * next tick is near. Ticks and window events leave their mark in two flags, which the drawing step
 * reads and clears. While the game needs no ticks, the loop sleeps without a limit and looks for
 * changes after each wake.
 */
#include "app/desktop/desktop_app.h"

#include <SDL.h>

#include "app/desktop/frame_trace.h"
#include "app/shell.h"
#include "engine/assets/resource_directory.h"
#include "engine/audio/mixer_output.h"
#include "engine/core/random.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/pointer_input.h"
#include "platform/desktop/sqlite_storage.h"
#include "platform/desktop/tick_pacer.h"

namespace quorvel {
namespace {

using Clock = TickPacer::Clock;

// SDL takes a negative timeout as a wait without limit.
constexpr int UNTIL_AN_EVENT = -1;

class DesktopApp {
public:
    DesktopApp(const Options& options, const Settings& settings)
        : _window(options.size, options.isFullscreen, resourceDirectory() / "icon.png"),
          _overlays(settings),
          _services({.settings = settings,
                     .window = _window,
                     .dialogs = _overlays.dialogs(),
                     .rewardedVideo = _overlays.rewardedVideo(),
                     .dataFolder = options.dataFolder,
                     .gameCommand = options.command()}),
          _storage(options.dataFolder) {
        // Handed over in the body because all members, _main among them, have been built by then.
        if (options.notification) platform().notifications.onTapped(*options.notification);
    }

    void run() {
        _window.show();
        // Restarted after the window is up, so that pacing counts from here and not from
        // construction.
        _pacer.restart(Clock::now());
        while (!_services.host().hasQuit()) {
            _services.update();
            advance();
            drawIfChanged();
            awaitEvents();
        }
    }

private:
    void advance() {
        // needsTicks() is asked again before each tick: if three are due and the first one ends
        // the need, the other two are dropped.
        for (int due = _pacer.takeDueTicks(Clock::now()); due > 0 && _main.needsTicks(); --due) {
            const auto began = Clock::now();
            _main.tick();
            _mayHaveChanged = true;
            if (_trace.isOn()) _trace.noteState(began, _main.game());
        }
    }

    void drawIfChanged() {
        // While the game runs, what a touch has changed can wait for the next tick.
        const bool isWorthALook = _mayHaveChanged || _isWindowStale || !_main.needsTicks();
        // Returning here leaves both flags as they are, so what changed while minimized is still
        // drawn after the window comes back.
        if (!isWorthALook || _window.isMinimized()) return;
        // composeFrame() stands first so that it runs even for a stale window. If it reports no
        // change, staleness alone still gets the frame presented again.
        if (_runtime.composeFrame() || _isWindowStale) {
            _renderer.draw(_runtime.frame());
            _renderer.present();
            if (_trace.isOn()) _trace.notePresent(_main.game());
        }
        _mayHaveChanged = _isWindowStale = false;
    }

    void awaitEvents() {
        const bool isTicking = _main.needsTicks();
        // Taken before the wait, so a tick that comes due during a long burst of events runs on
        // the next pass.
        const int waitMs =
            isTicking ? static_cast<int>(_pacer.untilNextTick(Clock::now()).count()) : UNTIL_AN_EVENT;
        SDL_Event event;
        // Only the first call may sleep. The polls after it empty the queue, so a burst of touches
        // is handled before the next tick or frame.
        for (bool hasEvent = SDL_WaitEventTimeout(&event, waitMs); hasEvent;
             hasEvent = SDL_PollEvent(&event)) {
            const auto began = Clock::now();
            handle(event);
            if (_trace.isOn()) _trace.noteState(began, _main.game());
            if (_services.host().hasQuit()) return;
        }
        // isTicking dates from before the wait. After an open-ended sleep the pacer starts afresh,
        // or the idle time would count towards due ticks once an event sets the game going.
        if (!isTicking) _pacer.restart(Clock::now());
    }

    void handle(const SDL_Event& event) {
        _services.host().handle(event);
        // The host sees the event first, and isActive() is asked only afterwards; while inactive,
        // pointer input is dropped.
        if (_services.host().isActive()) _pointer.handle(event);
        // After a reset the textures can no longer be relied on, so they are released and a redraw
        // is forced although nothing in the game has changed.
        if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
            _renderer.releaseAllTextures();
            _isWindowStale = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            const auto what = event.window.event;
            // The |= keeps a mark set by an earlier event of the same burst.
            _isWindowStale |= what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
                              what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED;
        }
    }

    // Members are built in this order and destroyed in reverse. The renderer needs the window, the
    // runtime needs the renderer, and _main comes after the overlays and storage it is given, so
    // it is gone before they are.
    SystemClock _clock;
    SeededRandom _random{
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    Window _window;
    SdlRenderer _renderer{_window.sdl(), _window.screen()};
    MixerOutput _sound;
    Runtime _runtime{_window.screen(), resourceDirectory() / "fonts", &_renderer};
    PointerInput _pointer{_runtime.stage()};
    Overlays _overlays;
    DesktopServices _services;
    SqliteStorage _storage;
    Main _main{_overlays, _storage};
    TickPacer _pacer;
    FrameTrace _trace;
    // Set by ticks alone. A change made by an event shows after the next tick, or at once when no
    // ticks are needed.
    bool _mayHaveChanged = false;
    /// The window needs its picture again, changed or not.
    bool _isWindowStale = true;
};

}  // namespace

void playOnDesktop(const Options& options) {
    const Settings settings = Settings::load(options.settingsFile);
    // A local, so it outlives the temporary DesktopApp below: the folder stays locked until the
    // storage in it has been destroyed.
    const DataFolderLock lock(options.dataFolder);
    if (lock.isHeldByAnother()) {
        throw std::runtime_error("the game is already running on " + options.dataFolder.string());
    }
    DesktopApp(options, settings).run();
}

}  // namespace quorvel
