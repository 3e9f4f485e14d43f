#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "model/app_state.h"
#include "model/remote/entities.h"
#include "model/tables/locomotives.h"

namespace quorvel {

/// What the screens and levels of one run share. Nothing here is saved; balances and all other progress are
/// read from SharedObjectModel.
class ModelLocator : public Singleton<ModelLocator> {
public:
    static constexpr double GAME_ORG_WIDTH = 1136;
    static constexpr double GAME_ORG_HEIGHT = 640;

    /// The screen's size in pixels, in either orientation.
    explicit ModelLocator(Size screen)
        : landscapeWidth(std::max(screen.width, screen.height)),
          landscapeHeight(std::min(screen.width, screen.height)),
          scaleRatio(landscapeWidth / GAME_ORG_WIDTH) {}

    const double landscapeWidth;
    const double landscapeHeight;
    /// Pixels per design point.
    const double scaleRatio;

    /// Empty until the backend has answered, and for the whole run if it never does.
    std::optional<Configuration> config;
    /// Grows as the yards arrive, and may lack any of them.
    std::vector<RailYardConfiguration> rail_yards_collection;
    bool isNewVersion = false;

    // The rest is left by one screen or level for the next.

    /// The model that the reveal screen introduces, and where it leads.
    std::string cache_reveal;
    AppState cache_level = APP_STATE_RAILYARD;

    /// The next journey: its length in seconds, the name it shows and where it leads.
    int tripTime = 0;
    std::string tripDestinationName;
    AppState cache_trip_destination = APP_STATE_RAILYARD;

    /// The next train's cars, starting behind the locomotive.
    std::vector<CarriageKind> currentCarriages;
    /// The next train gets a second locomotive.
    bool isAdditionalTrain = false;
    /// The second locomotive travels on across a journey.
    bool cache_additional = false;
    int cache_loco_throttle = 50;

    /// The wood stage runs as an errand for the yard's contract.
    bool isWoodCollect = false;
    bool isStarToCollect = false;
    bool isCoinBooster = false;

    /// A tapped notification waits for the running level to open the yard it names.
    bool isFromResumed = false;
    std::string resumed_yard;
};

inline ModelLocator& model() {
    return ModelLocator::getInstance();
}

/// From design points to pixels.
inline double scaleValue(double points) {
    return points * model().scaleRatio;
}

inline Point scaleValue(Point points) {
    return points * model().scaleRatio;
}

inline double screenWidth() {
    return model().landscapeWidth;
}

inline double screenHeight() {
    return model().landscapeHeight;
}

inline Size screenSize() {
    return {screenWidth(), screenHeight()};
}

}  // namespace quorvel
