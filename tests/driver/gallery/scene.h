#pragma once

#include <filesystem>

#include "driver/holdings.h"
#include "driver/player/yardmaster.h"
#include "engine/render/letterbox.h"

namespace quorvel {

/// A new device on which one scene is staged, and photographed as a window of the picture's size shows it.
class Studio {
public:
    Studio(Size picture, std::uint64_t seed, std::filesystem::path folder)
        : app(playableScreen(picture), seed), _picture(picture), _folder(std::move(folder)) {}

    HeadlessApp app;
    Yardmaster player{app};

    /// Writes what is on show as `name`.png.
    void shoot(std::string_view name);
    int pictures() const { return _pictures; }

private:
    Size _picture;
    std::filesystem::path _folder;
    int _pictures = 0;
};

/// One thing done on the way to a picture.
class Step {
public:
    /// Waits for what has that name or text, and taps it.
    Step(const char* target);
    /// Lets time pass.
    Step(double seconds);
    template <std::invocable<Studio&> Action>
    Step(Action action) : _action(std::move(action)) {}

    void operator()(Studio& studio) const { _action(studio); }

private:
    std::function<void(Studio&)> _action;
};

/// Its picture is taken after the last step, unless the steps have taken pictures of their own.
struct Scene {
    std::string name;
    std::vector<Step> steps;
};

using Scenes = std::vector<Scene>;

Scenes screenScenes();
Scenes yardPopupScenes();
Scenes yardScenes();
Scenes missionScenes();
Scenes rewardScenes();

/// Changes the saved progress.
Step saving(std::function<void()> changes);
/// A returning player who owns that much, with the game still closed.
Step owning(const Holdings& holdings);
Step startAt(AppState state);
Step awaiting(std::string_view nameOrText);
Step shot(std::string name);

inline const Step START = [](Studio& studio) { studio.app.start(); };
inline const Step BACK_KEY = [](Studio& studio) { studio.app.pressBack(); };
inline const Step NEW_PLAYER = [](Studio& studio) { studio.app.arrangeReturningPlayer(false); };
inline const Step IN_YARD = [](Studio& studio) { studio.app.startAt(APP_STATE_RAILYARD); };

/// "EMD SD40 2" and "DS_1" become "emd-sd40-2" and "ds-1".
std::string toFileName(std::string_view text);

}  // namespace quorvel
