#pragma once

#include "driver/app_test.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {

/// A returning player's first yard, with the free locomotive in it.
class YardTest : public AppTest {
protected:
    struct Holdings {
        int coins = 0;
        int stars = 0;
        int tracks = 1;
        int engineers = 1;
        /// Besides the free one, and fuelled.
        std::vector<std::string_view> locomotives;
    };

    /// `more` may change the saved progress further before the yard opens.
    void open(
        const Holdings& holdings, const std::function<void()>& more = [] {}) {
        app.kill();
        app.storage = {};
        app.arrangeReturningPlayer();
        app.arrange([&] {
            Saved::update_coins(holdings.coins);
            Saved::update_stars(holdings.stars);
            Saved::set_enabled_cold_starts(false);
            while (currentYard().tracks < holdings.tracks) Saved::add_track(currentYard().name);
            while (currentYard().engineers < holdings.engineers) Saved::hire_engineer(currentYard().name);
            for (const std::string_view model : holdings.locomotives) {
                LocomotiveRecord record = LocomotiveRecord::bought(model);
                record.fuel = record.fuelCapacity;
                Saved::add_locomotive(record, currentYard().name);
            }
            Saved::update_yard_advanced_percentage(currentYard().name, holdings.tracks == 9 ? 100 : 0);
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

    static void sendAway(std::size_t index, double ms, std::string_view destination, int earnings = 0) {
        Saved::update_locomotive_waiting_earnings(locomotive(index).id, earnings);
        Saved::add_locomotive_to_work_list(locomotive(index).id, nowMs() + ms, destination);
    }

    void openDetails(std::size_t index = 0) {
        HeadlessApp::tap(trainOf(index).view);
        app.run(0.5);
    }

    /// Drags the ground until the object is well inside the screen.
    void bringIntoView(const DisplayObject& object) {
        for (int drags = 0; drags < 20; ++drags) {
            const double offCenter = screenHeight() / 2 - object.screenBounds().center().y;
            if (std::abs(offCenter) < screenHeight() / 4) return;
            const Point grip{scaleValue(40), screenHeight() / 2};
            app.drag(grip, grip + Point{0, std::clamp(offCenter, -grip.y, grip.y)}, 30);
        }
    }

    /// Taps every reward star and coin within reach, and counts them.
    static int collectRewards() {
        int collected = 0;
        for (const std::string_view name : {"reward star", "coin"}) {
            const std::vector<DisplayObject*> rewards = HeadlessApp::findAll(name);
            for (auto topmost = rewards.rbegin(); topmost != rewards.rend(); ++topmost) {
                if (!HeadlessApp::reach(**topmost)) continue;
                HeadlessApp::tap(**topmost);
                ++collected;
            }
        }
        return collected;
    }

    /// Taps, and expects all that this saves to go to the device at once.
    void tapAndExpectOneCommit(std::string_view target) {
        const int before = app.storage.commits;
        HeadlessApp::tap(target);
        EXPECT_EQ(app.storage.commits, before + 1) << "after tapping " << target;
    }

    static std::string freeEngineersShown() {
        return dynamic_cast<TextField&>(HeadlessApp::get("free engineers")).text();
    }
};

}  // namespace quorvel
