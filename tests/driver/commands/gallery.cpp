/*
 * Takes the pictures of all scenes whose names match, each in a Studio of its own so that no scene
 * starts from where another ended. Failures are collected along the way and thrown together at the
 * end.
 */
#include <fmt/ranges.h>

#include "driver/commands/commands.h"
#include "driver/gallery/scene.h"

namespace quorvel {
namespace {

/// Returns the number of pictures taken.
int shoot(const Scene& scene, const AutoplayOptions& options) {
    Studio studio(options.window, options.seed, options.folder);
    for (const Step& step : scene.steps) step(studio);
    // Scenes may take pictures in their steps. One that took none gets a single picture of where
    // its steps ended.
    if (studio.pictures() == 0) studio.shoot(scene.name);
    if (const auto missing = studio.app.missingAssets(); !missing.empty())
        throw DriverError(fmt::format("assets are missing: {}", missing));
    return studio.pictures();
}

}  // namespace

void writeGallery(const AutoplayOptions& options) {
    int pictures = 0;
    std::vector<std::string> failures;
    for (const auto scenes : {screenScenes, yardPopupScenes, yardScenes, missionScenes}) {
        for (const Scene& scene : scenes()) {
            try {
                // An empty prefix matches every name.
                if (scene.name.starts_with(options.only)) pictures += shoot(scene, options);
            } catch (const DriverError& error) {
                failures.push_back(fmt::format("{}: {}", scene.name, error.what()));
            }
        }
    }
    fmt::print("{} pictures in {}\n", pictures, options.folder);
    // Comes before the check for no pictures, so that a scene that matched but failed is reported
    // with its own error.
    if (!failures.empty()) throw DriverError(fmt::format("{}", fmt::join(failures, "\n")));
    if (pictures == 0) throw DriverError("no scene's name begins with " + options.only);
}

}  // namespace quorvel
