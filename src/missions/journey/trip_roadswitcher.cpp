/*
 * Sets up a journey of 1000 seconds and lays a second track with one band of ballast under both
 * rows. The constructor writes the trip time, and `init` adds the track and the ballast after the
 * base's own set-up and before `start`.
 */
#include "missions/journey/trip_roadswitcher.h"

#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr int TRIP_SECONDS = 1000;
constexpr double BED_WIDTH = 120;
constexpr double GRAVEL_WIDTH = 100;
constexpr Color BED_COLOR = 0x2E2E2E;

}  // namespace

Trip_Roadswitcher::Trip_Roadswitcher() : Journey({.grassAlpha = 0.1, .barColor = 0x2FA83C, .barAlpha = 0.6}) {
    model().tripTime = TRIP_SECONDS;
}

void Trip_Roadswitcher::init() {
    Journey::init();
    world.tracks.addRailwayTrack(1);
    layBallast();
    start();
}

void Trip_Roadswitcher::layBallast() {
    // Twice the screen's width leaves length to spare once the band is turned to the track's
    // slope.
    const double length = 2 * screenWidth();
    auto& bands = world.objectsContainer.add<Sprite>();
    bands.add<Quad>(Size{length, scaleValue(BED_WIDTH)}, BED_COLOR).centerOn({});
    auto& gravel =
        bands.add<Ground>("TexturesCom_Gravel0097_1_seamless_S", Size{length, scaleValue(GRAVEL_WIDTH)});
    gravel.centerOn({});
    MAIN_JUGGLER().tween(gravel, 1).fadeTo(0.5).reverse().forever();

    const Point along = TrackDiagonal::step(Direction::backward);
    bands.rotation = std::atan2(along.y, along.x);
    // The box around both rows' middle pieces has its centre between the tracks.
    const Rect bothRows =
        world.tracks.piece(Piece::middle_track).united(world.tracks.piece(Piece::middle_track, 1));
    bands.setPosition(bothRows.center());
}

}  // namespace quorvel
