#pragma once

#include "driver/app_test.h"
#include "driver/player/player.h"
#include "model/navigator.h"
#include "model/shared_object_model.h"
#include "widgets/counters.h"

namespace quorvel {

/// Wholly on screen, but for a pixel's rounding.
inline bool isInSight(const Rect& box) {
    return Rect::fromEdges(-1, -1, screenWidth() + 1, screenHeight() + 1).intersection(box) == box;
}

/// The counters, buttons and controls on show over the level.
inline std::vector<Rect> headsUp(ALevel& level) {
    const DrivingControls& controls = level.controls;
    std::vector<Rect> boxes;
    if (GOLD_COUNTER().isOnShow()) boxes.push_back(counters().drawnBounds());
    for (const DisplayObject* item : std::initializer_list<const DisplayObject*>{
             &level.menu.mainMenuButton(), &level.menu.muteButton(), &controls.turnONbutton,
             &controls.turnOFFbutton, &controls.whistle, &controls.panel.selector(),
             &controls.panel.lever()}) {
        if (item->isOnShow()) boxes.push_back(item->screenBounds());
    }
    return boxes;
}

/// A returning player with the first locomotive in the first yard, where a perfect stop pays 400 coins.
class StageTest : public AppTest {
protected:
    using Saved = SharedObjectModel;

    /// With fresh progress, as if the level before had left these cars.
    void open(AppState stage, std::vector<CarriageKind> cars = {}, bool hasSeenHints = true) {
        app.kill();
        app.storage = {};
        app.arrangeReturningPlayer(hasSeenHints);
        if (!driven.empty()) {
            app.arrange([this] {
                const LocomotiveRecord bought = LocomotiveRecord::bought(driven);
                Saved::add_locomotive(bought, Saved::get_current_yard().name);
                Saved::set_current_locomotive_id(bought.id);
            });
        }
        app.start();
        app.sounds.forgetPlayed();
        model().currentCarriages = std::move(cars);
        game().setState(stage);
        player.level();
    }

    static const LocomotiveRecord& locomotive() { return Saved::get_current_yard().locomotives.front(); }
    bool showsLever() { return player.level().controls.panel.isOnShow(); }
    int cars() { return player.train().container.loadCount(); }

    Player player{app};
    /// The model that the player drives, where it is not the first locomotive.
    std::string_view driven;
};

}  // namespace quorvel
