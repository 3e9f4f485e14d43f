/*
 * Builds the towns around the tracks from tables of pictures. Each public function first lays
 * gravel and a street, which gives it the ground layer, and then hands one or more tables to
 * build(), which turns every entry into a row of pictures placed relative to the middle piece of
 * track. Whatever is added later covers what came before, so the order of the calls and of the
 * entries is the depth order. The tracks have to be laid beforehand, since positions are read from
 * them.
 */
#include "missions/road_switcher/towns.h"

#include <span>

#include "missions/pattern/scenery.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

/// A picture, or a row of like ones that climbs the diagonal. Lengths are points.
struct Block {
    std::string_view texture;
    double width = 0;
    /// The lowest picture's bottom left corner: from the screen's left edge, and from the top of the middle
    /// piece of track.
    Point foot;
    // The default of one lets an entry for a single picture leave out the count and the step.
    int count = 1;
    // From one picture to the next; a negative y climbs, since y grows downwards.
    Point step;
};

constexpr Point PLATFORM_STEP{244, -140};

// In each list the farthest comes first.
constexpr auto CITY = std::to_array<Block>({
    {"cb-1", 200, {-40, -40}, 5, {150, -86}},
    {"cb-1", 200, {-90, 146}, 7, {150, -86}},
    {"cb-2", 150, {140, 165}, 9, {100, -60}},
    {"cb-1", 200, {0, 225}},
    {"tree-4", 70, {315, 360}, 6, {150, -86}},
});
// Kept apart from the other blocks because these go into the layer above the train, which passes
// behind them.
constexpr auto CITY_FOREGROUND = std::to_array<Block>({
    {"cb-3", 100, {930, 160}, 2, {90, -52}},
    {"cb-1", 200, {801, 325}},
    {"cb-3", 100, {560, 360}, 2, {90, -52}},
});
// The station and its sign share a foot and a width, so that the sign lies exactly over the
// building; it has to stay after it.
constexpr auto NEW_YORK = std::to_array<Block>({
    {"cb-1", 200, {-70, -110}, 4, {150, -86}},
    {"building-3", 600, {480, -178}},
    {"building-2", 600, {-110, 150}},
    {"railwaystation", 400, {290, 14}},
    {"gct-sign", 400, {290, 14}},
    {"railwaystation-module", 300, {-200, 398}, 6, PLATFORM_STEP},
});
constexpr auto NEWARK = std::to_array<Block>({
    {"cb-1", 200, {-90, -40}, 6, {150, -86}},
    {"cb-2", 150, {480, -150}, 5, {100, -60}},
    {"railwaystation", 400, {130, -14}},
    {"ps-sign", 400, {130, -14}},
    {"cb-2", 150, {-80, 170}, 2, {100, -60}},
    {"railwaystation-module", 300, {-200, 278}, 6, PLATFORM_STEP},
});
constexpr auto NEAR_PLATFORM = std::to_array<Block>({
    {"railwaystation-module", 300, {-100, 519}, 6, PLATFORM_STEP},
});
constexpr auto WORKS = std::to_array<Block>({
    {"tree-3", 100, {-20, -150}, 7, {90, -52}},
    {"building-1", 600, {410, -178}},
    {"building-1", 600, {-57, 90}},
});
constexpr auto DEPOT = std::to_array<Block>({
    {"tree-3", 100, {-20, -90}, 7, {90, -52}},
    {"railyard-advanced-3", 250, {730, -295}},
    {"railyard-advanced-2", 460, {330, -114}},
    {"railyard-advanced-1", 400, {110, 45}},
    {"regional-tower", 140, {-5, 135}},
});
/// Across the street.
constexpr auto CAR_PARK = std::to_array<Block>({
    {"tree-4", 90, {900, 185}, 3, {85, -49}},
    {"cars-on-parking", 300, {643, 357}},
    {"tree-1", 90, {1010, 290}},
});

constexpr int STREET_PIECES = 10;
/// Below the top of `left_track_3`.
constexpr double STREET_DROP = 280;

constexpr double PLATFORM_EDGE_DROP = 228;
constexpr Color PLATFORM_EDGE_COLOR = 0xD8291C;
constexpr std::array WORKS_LINE_DROPS{56.0, 118.0};
constexpr Color WORKS_LINE_COLOR = 0xF2C318;

void build(Sprite& layer, const World& world, std::span<const Block> blocks) {
    // Heights count from the track and not from the screen's top, so the town stays in line with
    // the track wherever that is laid.
    const Point origin{0, world.tracks.piece(Piece::middle_track).y};
    for (const Block& block : blocks) {
        // Counting down adds the farthest picture first, so nearer ones overlap it. Three trees
        // with foot {900, 185} and step {85, -49} are added at {1070, 87}, {985, 136} and {900,
        // 185}.
        for (int index = block.count - 1; index >= 0; --index) {
            const Point foot = origin + scaleValue(block.foot + block.step * index);
            auto& picture = layer.add<Picture>(block.texture, block.width);
            picture.x = foot.x;
            // The foot is a bottom corner, so pictures of any height stand on the same ground
            // line.
            picture.alignBottom(foot.y);
            // Scenery in the layer above the train would otherwise take touches meant for what
            // lies beneath.
            picture.touchable = false;
        }
    }
}

/// Gravel, ballast and the street in front. Returns the layer for the rest.
Sprite& layTownGround(World& world, int rows) {
    Sprite& ground = layGravel(world, rows);
    const Point corner = world.tracks.piece(Piece::left_track_3).topLeft();
    layStreet(ground, corner + Point{0, scaleValue(STREET_DROP)}, STREET_PIECES);
    return ground;
}

}  // namespace

void layCity(World& world) {
    build(layTownGround(world, 2), world, CITY);
    // Goes into the world's upper layer instead of the ground, so it is drawn over the train.
    build(world.objectsAboveContainer, world, CITY_FOREGROUND);
}

void layStation(World& world, Station station) {
    const bool isNewYork = station == Station::newYork;
    Sprite& ground = layTownGround(world, isNewYork ? 2 : 4);
    build(ground, world, isNewYork ? std::span<const Block>(NEW_YORK) : NEWARK);
    build(ground, world, NEAR_PLATFORM);
    // Painted after both platforms, so that the line lies on top of them, and before the car park,
    // which may cover it.
    paintLine(ground, world.tracks, PLATFORM_EDGE_DROP, PLATFORM_EDGE_COLOR);
    build(ground, world, CAR_PARK);
}

void layWorkshop(World& world) {
    Sprite& ground = layTownGround(world, 4);
    // Here the lines come before the halls, so a hall that reaches over one hides it.
    for (const double drop : WORKS_LINE_DROPS) paintLine(ground, world.tracks, drop, WORKS_LINE_COLOR);
    build(ground, world, WORKS);
    build(ground, world, CAR_PARK);
}

void layDepot(World& world) {
    Sprite& ground = layTownGround(world, 4);
    build(ground, world, DEPOT);
    build(ground, world, CAR_PARK);
}

}  // namespace quorvel
