#include "missions/pattern/scenery.h"

#include "engine/core/random.h"
#include "engine/display/quad.h"
#include "level/tree_scatter.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"
#include "widgets/picture.h"
#include "widgets/track_diagonal.h"

namespace quorvel {
namespace {

struct FarmLook {
    std::string_view texture;
    double width;
};

constexpr auto FARMS = std::to_array<FarmLook>({{"rural-1", 210}, {"rural-2", 150}, {"rural-3", 210}});
/// How far a farm reaches beyond the screen's edge.
constexpr double FARM_OVERHANG = 50;
constexpr double BOTTOM_FARM_SHIFT = 200;

constexpr double BALLAST_ROTATION = -0.521;
constexpr double BALLAST_LEFT = -53;
constexpr double BALLAST_PER_ROW = 50;
/// From the top of `left_track_2` to the top of a bed for two rows; one for four begins level with it.
constexpr double NARROW_BALLAST_DROP = 115;
constexpr double KERB_WIDTH = 10;
constexpr Color KERB_COLOR = 0x2E2E2E;
constexpr double PAINT_WIDTH = 2;

constexpr double STREET_WIDTH = 200;

constexpr double QUAY_ROTATION = -0.52;
constexpr double QUAY_LEFT = -500;
constexpr double NARROWEST_QUAY = 20;
/// Of the lowest screen that shows as much of the sea as was planned.
constexpr double WATERSIDE_HEIGHT = 640;
constexpr Color QUAY_COLOR = 0x555555;
/// The gravel shows through as the quay's grain.
constexpr double QUAY_ALPHA = 0.55;
constexpr double QUAY_EDGE_WIDTH = 9;
constexpr Color QUAY_EDGE_COLOR = 0xDDD8CA;
constexpr Color SEA_COLOR = 0x28A4BC;
constexpr double SHIP_WIDTH = 350;
constexpr int QUAY_ROAD_PIECES = 7;
constexpr double VEHICLE_LIFT = 49;

struct Vehicle {
    std::string_view texture;
    int streetPiece;
    double seconds;
    double delay;
};

/// The farthest first.
constexpr auto QUAY_TRAFFIC = std::to_array<Vehicle>({
    {"vehicle-cargo", 6, 50, 10},
    {"bus", 5, 50, 0},
    {"vehicle-cargo", 3, 40, 0},
    {"vehicle-cargo", 2, 30, 0},
});

Sprite& addBackdrop(World& world) {
    auto& backdrop = world.objectsContainer.add<Sprite>();
    backdrop.touchable = false;
    world.objectsContainer.sendToBack(backdrop);
    return backdrop;
}

Sprite& addGravel(World& world) {
    Sprite& backdrop = addBackdrop(world);
    backdrop.add<Ground>("TexturesCom_Gravel0152_1_seamless_S", screenSize());
    return backdrop;
}

void slant(DisplayObject& band, Point corner, double rotation) {
    band.setPosition(corner);
    band.rotation = rotation;
}

Rect addFarm(World& world, Farm where) {
    const FarmLook& look = rng().pick(FARMS);
    auto& farm = addBackdrop(world).add<Picture>(look.texture, look.width);
    farm.setPosition(scaleValue(Point{rng().real(200, 400), -FARM_OVERHANG}));
    if (where == Farm::atTopOrBottom && rng().chance()) {
        farm.x += scaleValue(BOTTOM_FARM_SHIFT);
        farm.alignBottom(screenHeight() + scaleValue(FARM_OVERHANG));
    }
    return farm.bounds();
}

/// Looks upwards from the track for the sea's box, and moors the ship well beyond it.
void correctShipPosition(DisplayObject& ship, const Rect& sea) {
    constexpr int PROBES = 200;
    Point probe{ship.x, ship.bounds().bottom()};
    for (int tried = 0; tried < PROBES; ++tried, probe.y -= scaleValue(10)) {
        if (!sea.contains(probe)) continue;
        ship.alignBottom(probe.y - scaleValue(300));
        ship.x -= scaleValue(60);
        return;
    }
}

/// The ship is drawn well beyond its picture's box, which lies around the hull.
Rect shipArt(const Picture& ship) {
    return ship.screenTransform().apply(ship.texture().full.place);
}

/// Moors the ship further down the shore until its stern is on screen. Where its masts are still cut off, the
/// sea comes nearer, as far as the quay allows, and beyond that the ship is drawn smaller, its stern staying
/// where it floats. Returns how much nearer the sea has come.
double keepShipInSight(Picture& ship, double quaySlack) {
    const Point downTheShore = TrackDiagonal::step(Direction::forward);
    const double steps = std::max(0.0, shipArt(ship).x / -downTheShore.x);
    ship.setPosition(ship.position() + downTheShore * steps);
    const double nearer = std::clamp(-shipArt(ship).y, 0.0, quaySlack);
    ship.y += nearer;

    const Rect art = shipArt(ship);
    if (art.y < 0) {
        const double shrink = art.bottom() / art.height;
        const Point stern{art.x, art.bottom()};
        const Point corner = ship.screenBounds().topLeft();
        ship.scaleX *= shrink;
        ship.scaleY *= shrink;
        ship.setPosition(ship.position() + (stern + (corner - stern) * shrink) - corner);
    }
    return nearer;
}

/// A low screen cuts the scene's top off, so there the sea comes nearer to keep the ship in sight.
void addWaterside(Sprite& layer, Point leftPiece, double seaLift) {
    const double cutOff = std::max(0.0, scaleValue(WATERSIDE_HEIGHT) - screenHeight());
    const double height = screenHeight() + cutOff;
    const double quayWidth = std::max(scaleValue(NARROWEST_QUAY), scaleValue(seaLift) - 2 * cutOff);
    auto& waterside = layer.add<Sprite>();
    waterside.y = -cutOff;

    auto& quay =
        waterside.add<Quad>(Size{2 * screenWidth() + scaleValue(100), height}, QUAY_COLOR, QUAY_ALPHA);
    slant(quay, {scaleValue(QUAY_LEFT), 0}, QUAY_ROTATION);
    auto& sea = waterside.add<Quad>(Size{2 * screenWidth(), height}, SEA_COLOR);
    slant(sea, {scaleValue(QUAY_LEFT), -quayWidth}, QUAY_ROTATION);
    auto& edge = waterside.add<Quad>(Size{2 * screenWidth(), scaleValue(QUAY_EDGE_WIDTH)}, QUAY_EDGE_COLOR);

    auto& ship = waterside.add<Picture>("ship", SHIP_WIDTH);
    ship.setPosition(leftPiece - waterside.position());
    correctShipPosition(ship, sea.bounds());
    sea.y += keepShipInSight(ship, quayWidth - scaleValue(NARROWEST_QUAY));
    slant(edge, waterside.globalToLocal(sea.localToGlobal({0, height})), QUAY_ROTATION);
}

/// The upper right one first, so that the nearer cover it.
void addPortBuildings(Sprite& layer, const Rect& middlePiece) {
    auto& port = layer.add<Picture>("sea-port-1", 320);
    port.x = middlePiece.x;
    port.alignBottom(middlePiece.y - middlePiece.height / 2);

    auto& lorries = layer.add<Picture>("sea-port-vehicles", 270);
    lorries.setPosition(port.position() + scaleValue(Point{400, -80}));
    layer.addChild(port);

    for (const int stack : {0, 1}) {
        auto& cargo = layer.add<Picture>("sea-port-cargos", 270);
        cargo.x = port.x - cargo.width() * (stack + 1);
        cargo.alignBottom(middlePiece.y + scaleValue(90 + 170 * stack));
    }
}

void addQuayRoad(Sprite& layer, Point first) {
    const auto piece = [&](int index) { return first + scaleValue(STREET_STEP) * index; };
    layStreet(layer, first, QUAY_ROAD_PIECES);
    layer.add<Picture>("cars-on-parking", 300).setPosition(piece(2));
    for (const Vehicle& vehicle : QUAY_TRAFFIC) {
        auto& picture = layer.add<Picture>(vehicle.texture, 70);
        picture.setPosition(piece(vehicle.streetPiece) - Point{0, scaleValue(VEHICLE_LIFT)});
        MAIN_JUGGLER()
            .tween(picture, vehicle.seconds)
            .moveBy(TrackDiagonal::longRun(Direction::forward))
            .delay(vehicle.delay);
    }
}

}  // namespace

void layCountryside(World& world, Farm farm, std::vector<Rect> obstacles) {
    if (farm != Farm::none) obstacles.push_back(addFarm(world, farm));
    layoutTrees(world, std::move(obstacles));
    layGrass(world);
}

void layGrass(World& world, double alpha) {
    addBackdrop(world).add<Ground>("TexturesCom_Grass0110_1_seamless_S", screenSize(), alpha);
}

Sprite& layGravel(World& world, int rows) {
    Sprite& backdrop = addGravel(world);
    const Size bed{2 * screenWidth(), scaleValue(BALLAST_PER_ROW * rows)};
    const Point corner{scaleValue(BALLAST_LEFT), world.tracks.piece(Piece::left_track_2).y +
                                                     scaleValue(rows > 2 ? 0 : NARROW_BALLAST_DROP)};
    const double kerb = scaleValue(KERB_WIDTH);
    slant(backdrop.add<Quad>(Size{bed.width, bed.height + 2 * kerb}, KERB_COLOR), corner - Point{0, kerb},
          BALLAST_ROTATION);
    slant(backdrop.add<Ground>("TexturesCom_Gravel0097_1_seamless_S", bed), corner, BALLAST_ROTATION);
    return backdrop;
}

void paintLine(Sprite& layer, const TrackRows& tracks, double drop, Color color) {
    slant(layer.add<Quad>(Size{2 * screenWidth(), scaleValue(PAINT_WIDTH)}, color),
          Point{0, tracks.piece(Piece::left_track_2).y} + scaleValue(Point{BALLAST_LEFT, drop}),
          BALLAST_ROTATION);
}

void layPort(World& world, double seaLift) {
    Sprite& backdrop = addGravel(world);
    const Point leftPiece = world.tracks.piece(Piece::left_track_1).topLeft();
    addWaterside(backdrop, leftPiece, seaLift);
    addPortBuildings(backdrop, world.tracks.piece(Piece::middle_track));
    addQuayRoad(backdrop, leftPiece + Point{0, scaleValue(250)});
}

void layStreet(Sprite& layer, Point first, int pieces) {
    for (int index = pieces - 1; index >= 0; --index) {
        auto& piece = layer.add<Picture>("street", STREET_WIDTH);
        piece.scaleX = -piece.scaleX;
        piece.setPosition(first + scaleValue(STREET_STEP) * index);
    }
}

}  // namespace quorvel
