#pragma once

#include "driver/app_test.h"
#include "driver/holdings.h"
#include "driver/player/yardmaster.h"
#include "engine/display/image.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {

/// Where a picture puts its pixels, which may reach past its box. A sprite stands for the picture it holds.
inline Rect drawnArea(const DisplayObject& picture) {
    if (const auto* holder = dynamic_cast<const Sprite*>(&picture))
        return drawnArea(*holder->children().front());
    const auto& image = dynamic_cast<const Image&>(picture);
    const Rect box = image.screenBounds();
    const Rect& drawn = image.texture().full.place;
    const double scale = box.width / image.texture().box.width;
    return {box.x + drawn.x * scale, box.y + drawn.y * scale, drawn.width * scale, drawn.height * scale};
}

/// A returning player's first yard, with the free locomotive in it.
class YardTest : public AppTest {
protected:
    /// `more` may change the saved progress further before the yard opens.
    void open(
        const Holdings& holdings, const std::function<void()>& more = [] {}) {
        app.kill();
        app.storage = {};
        app.arrangeReturningPlayer();
        app.arrange([&] {
            grant(holdings);
            more();
        });
        app.startAt(APP_STATE_RAILYARD);
    }

    static RailYard& yard() { return HeadlessApp::get<RailYard>(); }
    /// Oldest first.
    static const LocomotiveRecord& locomotive(std::size_t index = 0) {
        return currentYard().locomotives.at(index);
    }
    static ATrain& trainOf(std::size_t index = 0) { return *yard().fleet.find(locomotive(index).id); }

    void openDetails(std::size_t index = 0) { player.openDetails(locomotive(index).id); }

    /// Taps, and expects all that this saves to go to the device at once.
    void tapAndExpectOneCommit(std::string_view target) {
        const int before = app.storage.commits;
        HeadlessApp::tap(target);
        EXPECT_EQ(app.storage.commits, before + 1) << "after tapping " << target;
    }

    static std::string freeEngineersShown() {
        return dynamic_cast<TextField&>(HeadlessApp::get("free engineers")).text();
    }

    Yardmaster player{app};
};

}  // namespace quorvel
