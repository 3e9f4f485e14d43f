#include "model/tables/locomotives.h"
#include "model/tables/prices.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

class YardScenery : public YardTest {
protected:
    /// A yard of every track whose only locomotives are so many of one model.
    void openWithOnly(std::string_view model, int count) {
        open({.tracks = MAX_TRACKS, .engineers = MAX_ENGINEERS}, [&] {
            Saved::remove_locomotive(locomotive().id);
            for (int bought = 0; bought < count; ++bought) {
                LocomotiveRecord record = LocomotiveRecord::bought(model);
                record.fuel = record.fuelCapacity;
                Saved::add_locomotive(record, currentYard().name);
            }
        });
    }
};

TEST_F(YardScenery, NoMastStandsInFrontOfALocomotiveOfAnyModelOnAnyBerth) {
    for (const LocomotiveTableRow& row : LOCOMOTIVES) {
        for (int count = 1; count <= TRACKS_PER_LEVEL; ++count) {
            openWithOnly(row.model, count);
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

}  // namespace
}  // namespace quorvel
