#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "driver/fake_network.h"
#include "driver/fake_services.h"
#include "driver/memory_storage.h"
#include "driver/scripted_random.h"
#include "driver/touchscreen.h"
#include "engine/audio/sound_recorder.h"
#include "engine/core/wall_clock.h"
#include "model/app_state.h"

namespace quorvel {

class SdlRenderer;

/// A make-believe device with the whole game on it and no window. Time moves only with its ticks, so the same
/// seed and the same touches give the same game. Whatever cannot be done throws a DriverError.
class HeadlessApp : public Touchscreen {
    Mailbox _mailbox;

public:
    /// Noon (UTC) on 3 June 2024.
    static constexpr double START_TIME_MS = 1'717'416'000'000;

    explicit HeadlessApp(Size screenPixels = {1136, 640}, std::uint64_t seed = 1);
    ~HeadlessApp() override;

    // The device. It outlasts restarts, and may be set up before the first start.
    Size screen;
    /// For the benchmark. Assets then load on threads in real time, so a run no longer repeats exactly.
    SdlRenderer* window = nullptr;
    FakeHost::Traits traits;
    /// The shipped settings, with every empty web address set to "https://example.com/<its key>".
    Settings settings;
    ManualClock clock{START_TIME_MS};
    ScriptedRandom chance;
    SoundRecorder sounds;
    MemoryStorage storage;
    FakeNetwork network{_mailbox};
    FakeNotifications notifications;
    /// When set, pages go to this program as they do on the desktop, and `browser()` sees none of them.
    std::string opener;
    /// Where the game's services find the pages that come with it.
    std::filesystem::path resourceFolder;

    /// Changes the saved progress through SharedObjectModel, whether or not the game runs.
    void arrange(const std::function<void()>& changes);
    /// Saves both consents, the free first locomotive as the current one and today's reward as claimed; and,
    /// unless told otherwise, the intro and every hint as seen.
    void arrangeReturningPlayer(bool hasSeenHints = true);

    /// Starts the game without a single tick, after killing the one that runs.
    void launch();
    /// Launches it and runs until the first screen is open. Call it again for a restart.
    void start();
    /// Starts it and jumps to a state.
    void startAt(AppState state);
    /// Ends the game with no chance to say goodbye.
    void kill();

    void tick() override;
    void run(double seconds);
    void runUntil(const std::function<bool()>& condition, double limitSeconds = 120);
    /// Runs until something with that name or text is on show.
    DisplayObject& waitFor(std::string_view nameOrText, double limitSeconds = 120);

    // The device's events.
    void pressBack() { host().events.onBackKey(); }
    void deactivate() { host().events.onDeactivate(); }
    void activate() { host().events.onActivate(); }
    void loseNetwork();
    /// Leaves the game, taps a notification and so comes back.
    void tapNotification(const std::string& payload);

    bool isReady() const;
    AppState state() const;
    bool hasQuit() { return host().hasQuit(); }
    /// Of the dialog on show; empty when there is none.
    std::string dialogTitle() const;
    /// Every asset asked for in vain since this object was made.
    std::set<std::string> missingAssets() const;
    /// A picture of another size than the screen shows it as a window of that size does.
    void savePng(const std::filesystem::path& file, std::optional<Size> picture = {});

    // These begin anew with each launch.
    FakeHost& host();
    FakeBrowser& browser();
    FakeGameServices& gameServices();

private:
    struct Run;

    Run& running() const;

    Notifications _noNotifications;
    std::set<std::string> _missingAssets;
    std::unique_ptr<Run> _run;
};

}  // namespace quorvel
