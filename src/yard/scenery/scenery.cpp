/*
 * Draws the still part of the yard on three layers: the ground, the tracks behind the trains, and
 * the front. rebuild() clears those layers and the trees, lays the tracks, and then adds ground,
 * outbuildings and signals, which take their places from the laid track pieces. addBuilding() also
 * notes the bounds of what it draws in _obstacles, so the trees are laid out last, when the list
 * is complete.
 */
#include "yard/scenery/scenery.h"

#include "level/tree_scatter.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"
#include "widgets/picture.h"
#include "yard/current_yard.h"
#include "yard/scenery/ballast.h"
#include "yard/scenery/signal_table.h"
#include "yard/scenery/yard_layout.h"

namespace quorvel {
namespace {

/// How far the camera may scroll, by the number of tracks.
constexpr std::array CAMERA_REACH{300, 300, 300, 300, 300, 600, 700, 800, 900, 1300};
/// Row 4 lies this far above row 0, behind the engine sheds.
constexpr double SECOND_LEVEL_RISE = 580;
constexpr double ROW_SPACING = 60;
constexpr double GRASS_ALPHA = 0.6;

}  // namespace

Scenery::Scenery(World& world)
    : _world(world),
      _ground(world.objectsContainer.add<Sprite>()),
      _onTracks(world.on_tracks_behind_train.add<Sprite>()),
      _inFront(world.objectsAboveContainer.add<Sprite>()) {
    _ground.touchable = _onTracks.touchable = _inFront.touchable = false;
    for (int row = TRACKS_PER_LEVEL; row < TrackRows::ROWS; ++row) {
        // The minus sign lifts a row up the screen: row 4 gets 580 points, row 5 gets 640 and row
        // 6 gets 700, all scaled.
        world.tracks.layer(row).y = -scaleValue(SECOND_LEVEL_RISE + ROW_SPACING * (row - TRACKS_PER_LEVEL));
    }
}

void Scenery::rebuild(int tracks, std::vector<Rect> buildings) {
    _tracks = tracks;
    _obstacles = std::move(buildings);
    for (Sprite* layer : {&_ground, &_onTracks, &_inFront, &_world.treesContainer}) layer->clear();
    for (int row = 0; row < tracks; ++row) _world.tracks.addRailwayTrack(row);
    // The table is indexed by the number of tracks, from 0 to 9, and at() throws beyond that.
    // Seven tracks give 800.
    _world.setReach(CAMERA_REACH.at(tracks));

    layGround();
    addOutbuildings();
    addSignals();
    // The old trees were cleared above in any case, so a yard with the factory is left without
    // them.
    if (tracks < FACTORY_FROM_TRACKS) layoutTrees(_world, _obstacles, 1);
}

void Scenery::layGround() {
    const bool isIndustrial = _tracks >= FACTORY_FROM_TRACKS;
    // Uses the greatest reach whatever the number of tracks, so the ground extends 1300 scaled
    // points above and below the screen.
    const double reach = scaleValue(CAMERA_REACH.back());
    _ground
        .add<Ground>(
            isIndustrial ? "TexturesCom_Gravel0152_1_seamless_S" : "TexturesCom_Grass0110_1_seamless_S",
            Size{screenWidth(), screenHeight() + 2 * reach}, isIndustrial ? 1 : GRASS_ALPHA)
        .y = -reach;
    if (isIndustrial) addRailroadBand(_ground, _world.tracks.piece(Piece::left_track_2));
    for (int row = TRACKS_PER_LEVEL; _world.tracks.isLaid(row); ++row) {
        addGravelStrip(_ground, _world.tracks.piece(Piece::left_track_2, row));
    }
}

void Scenery::addOutbuildings() {
    const TrackRows& rows = _world.tracks;
    const Point workshops = YardLayout::buildingPlace(rows, Building::main) + scaleValue(Point{380, 100});
    if (_tracks >= 6) {
        addBuilding(_tracks < FACTORY_FROM_TRACKS ? _inFront : _ground, "railyard-advanced-3", 250,
                    workshops + scaleValue(Point{50, -220}));
    }
    if (_tracks >= 2) addBuilding(_ground, "railyard-advanced-1", 400, workshops);
    if (_tracks >= 4) {
        addBuilding(_ground, "railyard-advanced-2", 450,
                    rows.piece(Piece::left_track_1, 3).topLeft() + scaleValue(Point{0, -380}));
    }
    if (_tracks >= FACTORY_FROM_TRACKS) addBuilding(_inFront, "factory", 500, YardLayout::factoryPlace(rows));
}

void Scenery::addSignals() {
    const auto addLamps = [this](Sprite& layer, const YardSignal& signal) {
        auto& lamps = layer.add<Clip>(signal.look.lamps, blinkRateOf(signal, _tracks), signal.look.width);
        MAIN_JUGGLER().add(lamps).setPosition(placeOf(signal, _world.tracks));
    };
    for (const YardSignal& signal : DWARF_SIGNALS) {
        if (_tracks >= signal.fromTracks) addLamps(_onTracks, signal);
    }
    for (const YardSignal& signal : BIG_SIGNALS) {
        if (_tracks < signal.fromTracks) continue;
        // The mast goes in before its lamps so that they are drawn over it. Only the mast is
        // recorded as an obstacle.
        addBuilding(_inFront, "big-signal", signal.look.width, placeOf(signal, _world.tracks));
        addLamps(_inFront, signal);
    }
}

void Scenery::addBuilding(Sprite& layer, std::string_view picture, double width, Point place) {
    auto& building = layer.add<Picture>(picture, width);
    building.setPosition(place);
    // The bounds are read after the building is placed, and in screen space like the rectangles
    // given to rebuild().
    _obstacles.push_back(building.screenBounds());
}

}  // namespace quorvel
