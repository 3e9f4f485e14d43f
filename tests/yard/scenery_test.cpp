#include "model/tables/locomotives.h"
#include "model/tables/prices.h"
#include "widgets/track_diagonal.h"
#include "yard/visitors/pin.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

class YardScenery : public YardTest {
protected:
    /// A yard of every track whose only locomotives are so many of each of these models. Empty tanks show
    /// their fuel icons, and every other locomotive has its coin waiting over the icon.
    void openWithOnly(const std::vector<std::string_view>& models, int count, bool isTankEmpty = false) {
        open({.tracks = MAX_TRACKS, .engineers = MAX_ENGINEERS}, [&] {
            Saved::remove_locomotive(locomotive().id);
            for (const std::string_view model : models) {
                for (int bought = 0; bought < count; ++bought) {
                    LocomotiveRecord record = LocomotiveRecord::bought(model);
                    record.fuel = isTankEmpty ? 0 : record.fuelCapacity;
                    if (isTankEmpty && bought % 2 == 1) record.waitingEarnings = 100;
                    Saved::add_locomotive(record, currentYard().name);
                }
            }
        });
    }

    /// Whether a pin covers a berthed locomotive or one of its icons, each named in `what`.
    static bool coversFleet(const Rect& pin, std::string& what) {
        for (const Fleet::Berth& berth : yard().fleet.berths()) {
            what = fmt::format("{} on row {}, piece {}", Saved::get_locomotive_by_id(berth.train->id)->model,
                               berth.row, static_cast<int>(berth.piece));
            if (coversBody(pin, drawnArea(berth.train->view))) return true;
        }
        for (const auto& icons : yard().world.trainIconsContainer.children()) {
            for (const auto& icon : dynamic_cast<const Sprite&>(*icons).children()) {
                what = icon->name;
                if (icon->visible && pin.intersects(drawnArea(*icon))) return true;
            }
        }
        return false;
    }

    /// A locomotive draws a band along the track's diagonal, from the bottom left to the top right corner of
    /// its box, and leaves the other two corners empty.
    static bool coversBody(const Rect& pin, const Rect& body) {
        const Point step = TrackDiagonal::step(Direction::backward);
        const double slope = -step.y / step.x;
        const double thickness = body.height - body.width * slope;
        for (double x = std::max(pin.x, body.x); x <= std::min(pin.right(), body.right()); ++x) {
            const double bottom = body.bottom() - (x - body.x) * slope;
            if (pin.y < bottom && bottom - thickness < pin.bottom()) return true;
        }
        return false;
    }
};

constexpr std::array<std::string_view, 3> UPGRADE_BUTTONS{
    "upgrade-main-building-button", "upgrade-tower-building-button", "upgrade-north-tower-building-button"};

/// The models of one kind, from the table of all.
std::vector<std::string_view> modelsOf(bool switchers) {
    std::vector<std::string_view> models;
    for (const LocomotiveTableRow& row : LOCOMOTIVES) {
        if ((row.type == LOCO_TYPE_SWITCHER) == switchers) models.push_back(row.model);
    }
    return models;
}

TEST_F(YardScenery, NoMastStandsInFrontOfALocomotiveOfAnyModelOnAnyBerth) {
    for (const LocomotiveTableRow& row : LOCOMOTIVES) {
        for (int count = 1; count <= TRACKS_PER_LEVEL; ++count) {
            openWithOnly({row.model}, count);
            const std::vector<DisplayObject*> masts = app.findAll("big-signal");
            ASSERT_EQ(masts.size(), 3);
            for (const Fleet::Berth& berth : yard().fleet.berths()) {
                const Rect locomotive = drawnArea(berth.train->view);
                for (const DisplayObject* mast : masts) {
                    EXPECT_FALSE(drawnArea(*mast).intersects(locomotive))
                        << row.model << " on row " << berth.row << ", piece "
                        << static_cast<int>(berth.piece);
                }
            }
        }
    }
}

TEST_F(YardScenery, NoPinHidesALocomotiveItsIconsAnUpgradeOrAnotherPin) {
    const std::vector<std::string_view> switchers = modelsOf(true);
    const std::vector<std::string_view> others = modelsOf(false);
    for (std::size_t pair = 0; pair < std::max(switchers.size(), others.size()); ++pair) {
        for (int count = 1; count <= TRACKS_PER_LEVEL; ++count) {
            openWithOnly({switchers.at(pair % switchers.size()), others.at(pair % others.size())}, count,
                         true);
            app.runUntil([&] { return app.findAll<Pin>().size() == 7; }, 900);
            ASSERT_EQ(app.findAll<Pin>().size(), 7);
            // The pins bob, and so do the icons: look through a whole swing.
            for (double swing = 0; swing < 2; swing += 0.1) {
                app.run(0.1);
                const std::vector<Pin*> pins = app.findAll<Pin>();
                for (const Pin* pin : pins) {
                    const Rect drawn = drawnArea(*pin);
                    for (const Pin* other : pins) {
                        EXPECT_TRUE(pin == other || !drawn.intersects(drawnArea(*other)))
                            << pin->name << " over " << other->name;
                    }
                    for (const std::string_view button : UPGRADE_BUTTONS)
                        EXPECT_FALSE(drawn.intersects(drawnArea(app.get(button))))
                            << pin->name << " over " << button;
                    // The first and third dwarf signals stand amid the berths of their tracks.
                    std::string what;
                    if (pin->name != "dwarf_1" && pin->name != "dwarf_3") {
                        EXPECT_FALSE(coversFleet(drawn, what)) << pin->name << " over " << what;
                    }
                }
            }
        }
    }
}

// The first yard a player sees has one track, one switcher and the first dwarf signal.
TEST_F(YardScenery, TheFirstPinOfAOneTrackYardLeavesItsSwitcherFree) {
    for (const std::string_view model : modelsOf(true)) {
        SCOPED_TRACE(model);
        open({.tracks = 1}, [&] {
            Saved::remove_locomotive(locomotive().id);
            Saved::add_locomotive(LocomotiveRecord::bought(model), currentYard().name);
        });
        app.runUntil([&] { return !app.findAll<Pin>().empty(); }, 900);
        ASSERT_EQ(app.findAll<Pin>().size(), 1);
        for (double swing = 0; swing < 2; swing += 0.1) {
            app.run(0.1);
            std::string what;
            EXPECT_FALSE(coversFleet(drawnArea(*app.findAll<Pin>().front()), what)) << "over " << what;
        }
    }
}

}  // namespace
}  // namespace quorvel
