/*
 * Keeps a Box2D world in which the track is a table of fixed boxes and the cars are moving ones.
 * The constructor makes all the bodies, and later calls only enable or disable them, so a car's
 * number or an index into TRACK names the same body throughout. During a step the listener
 * collects contacts in a list, which step() empties beforehand and hands out afterwards. Callers
 * see design points, while the world works in metres.
 */
#include "missions/switcher/switchback/switchback_physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <vector>

namespace quorvel {
namespace {

using Part = SwitchbackPhysics::Part;
using enum SwitchbackPhysics::Part;

/// Design points to the metre.
constexpr float WORLD_SCALE = 30;
// Positive because y grows downwards, as on the screen.
constexpr float GRAVITY = 3;
/// Twice a tick's length: the cars run at double speed.
constexpr float STEP_SECONDS = 1.0F / 30;
constexpr int ITERATIONS = 10;

constexpr double TRACK_THICKNESS = 10;
constexpr Size CAR{80, 5};
constexpr float CAR_DENSITY = 100;
// Box2D takes the root of the product of both frictions. The track has 0, so cars slide on it
// freely, and this value counts only between two cars.
constexpr float CAR_FRICTION = 100;
// The car spans x from -110 to -30, left of the picture, with its underside at 109.5, just over
// the ledge's top at 112.
constexpr Point CAR_START{-70, 107};
// The ledge is level and has no friction, so a car at rest would never leave it. In the world this
// is 0.5 metres a second.
constexpr Point CAR_START_VELOCITY{15, 0};

enum { A, B, C };

struct TrackPiece {
    Point center;
    double length = 0;
    // In radians. A positive angle lowers the right end: 690 points at 0.1584 drop by about 109.
    double angle = 0;
    Part part = plain;
    // Stays A for pieces that belong to no point, so it is a valid index even for them, but it
    // means something only together with `part`.
    int point = A;
};

constexpr auto TRACK = std::to_array<TrackPiece>({
    // The top level runs down to the right.
    {{-50, 117}, 300, 0},
    {{445, 173}, 690, 0.1584},
    {{840, 230}, 150, 0},
    {{975, 224}, 120, -0.11, tail, A},
    {{1070, 210}, 70, -0.26, tail, A},
    {{985, 245}, 120, 0.2, switchPiece, A},
    {{1100, 180}, 90, 1, buffer, A},
    // The second to the left.
    {{1080, 232}, 80, -0.26},
    {{705, 280}, 680, -0.115},
    {{300, 318}, 130, 0.03},
    {{147.5, 302}, 190, 0.165, tail, B},
    {{152.5, 325}, 120, -0.1, switchPiece, B},
    {{40, 260}, 90, -1, buffer, B},
    // The third to the right.
    {{60, 309}, 80, 0.29},
    {{440, 370}, 690, 0.145},
    {{840, 420}, 120, 0},
    {{952.5, 415}, 110, -0.11, tail, C},
    {{1042.5, 400}, 70, -0.26, tail, C},
    {{945, 435}, 120, 0.2, switchPiece, C},
    {{1095, 380}, 90, 1, buffer, C},
    // The last to the left, and off the screen.
    {{1055, 435}, 100, -0.22},
    {{695, 473}, 650, -0.09},
    {{190, 500}, 380, 0.02, bottom},
});

b2Vec2 inMetres(Point points) {
    return {static_cast<float>(points.x / WORLD_SCALE), static_cast<float>(points.y / WORLD_SCALE)};
}

b2Body* addBox(b2World& world, const b2BodyDef& definition, Size size, b2FixtureDef fixture) {
    const b2Vec2 half = inMetres({size.width / 2, size.height / 2});
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    // CreateFixture() copies the shape, so the local box may go when the function ends.
    fixture.shape = &box;
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
}

b2Body* addPiece(b2World& world, const TrackPiece& piece) {
    b2BodyDef definition;
    definition.position = inMetres(piece.center);
    definition.angle = static_cast<float>(piece.angle);
    // Must agree with the levers, which start out closed.
    definition.enabled = piece.part != switchPiece;
    b2FixtureDef fixture;
    fixture.friction = 0;
    return addBox(world, definition, {piece.length, TRACK_THICKNESS}, fixture);
}

b2Body* addCar(b2World& world) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = inMetres(CAR_START);
    definition.linearVelocity = inMetres(CAR_START_VELOCITY);
    // All the cars wait in the same spot. Disabled bodies neither move nor collide, so they do not
    // push each other away.
    definition.enabled = false;
    b2FixtureDef fixture;
    fixture.density = CAR_DENSITY;
    fixture.friction = CAR_FRICTION;
    return addBox(world, definition, CAR, fixture);
}

}  // namespace

struct SwitchbackPhysics::Bodies final : b2ContactListener {
    b2World world{{0, GRAVITY}};
    std::array<b2Body*, TRACK.size()> pieces{};
    std::array<b2Body*, CARS> cars{};
    std::vector<Contact> contacts;

    void BeginContact(b2Contact* contact) override {
        const b2Body* first = contact->GetFixtureA()->GetBody();
        const b2Body* second = contact->GetFixtureB()->GetBody();
        // Box2D does not promise which fixture comes first, so both ways round are tried. Two cars
        // touching each other match neither.
        note(first, second);
        note(second, first);
    }

    void note(const b2Body* carBody, const b2Body* pieceBody) {
        const auto* car = std::ranges::find(cars, carBody);
        const auto* piece = std::ranges::find(pieces, pieceBody);
        if (car == cars.end() || piece == pieces.end()) return;
        const TrackPiece& touched = TRACK.at(piece - pieces.begin());
        contacts.push_back({static_cast<int>(car - cars.begin()), touched.part, touched.point});
    }
};

SwitchbackPhysics::SwitchbackPhysics() : _bodies(std::make_unique<Bodies>()) {
    b2World& world = _bodies->world;
    world.SetContactListener(_bodies.get());
    for (b2Body*& car : _bodies->cars) car = addCar(world);
    // Keeps the order of the table: note() and lay() find a piece's data and its body by the same
    // index.
    std::ranges::transform(TRACK, _bodies->pieces.begin(),
                           [&](const TrackPiece& piece) { return addPiece(world, piece); });
}

SwitchbackPhysics::~SwitchbackPhysics() = default;

void SwitchbackPhysics::lay(Part part, int point, bool isIn) {
    for (std::size_t index = 0; index < TRACK.size(); ++index) {
        const TrackPiece& piece = TRACK.at(index);
        // A point may have several tail pieces, as A and C do, so the search goes on after a
        // match.
        if (piece.part == part && piece.point == point) _bodies->pieces.at(index)->SetEnabled(isIn);
    }
}

void SwitchbackPhysics::release(int car) {
    _bodies->cars.at(car)->SetEnabled(true);
}

void SwitchbackPhysics::remove(int car) {
    _bodies->cars.at(car)->SetEnabled(false);
}

Point SwitchbackPhysics::positionOf(int car) const {
    const b2Vec2 metres = _bodies->cars.at(car)->GetPosition();
    return Point{metres.x, metres.y} * WORLD_SCALE;
}

double SwitchbackPhysics::angleOf(int car) const {
    return _bodies->cars.at(car)->GetAngle();
}

// The span is good only until the next step, which clears the list. A contact is told when it
// begins, not for as long as it lasts.
std::span<const SwitchbackPhysics::Contact> SwitchbackPhysics::step() {
    _bodies->contacts.clear();
    _bodies->world.Step(STEP_SECONDS, ITERATIONS, ITERATIONS);
    return _bodies->contacts;
}

}  // namespace quorvel
