#include "missions/pattern/scenery.h"
#include "missions/switcher/seaport_chain.h"
#include "model/shared_object_model.h"
#include "widgets/asset_model.h"
#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

/// The road crosses the tracks: it runs down to the right.
constexpr Point ROAD_STEP{161, 92};
// Road pieces are counted from the crossing.
constexpr int FIRST_ROAD_PIECE = -5;
constexpr int CAR_START_PIECE = 2;

constexpr double CAR_SECONDS = 60;
constexpr double CAR_BRAKING_SECONDS = 0.5;
constexpr Point CAR_BRAKING_WAY{-20, -11.44};
/// How far below the lower barrier the car still stops in time.
constexpr double CAR_SAFE_DISTANCE = 50;
/// The train's front may be this far inside the crossing's box before it is on the road.
constexpr double CROSSING_MARGIN = 100;

constexpr int CAR_TRAPPED_LOSS = 100;
constexpr int OPEN_CROSSING_LOSS = 500;

constexpr double BELL_DELAY = 4;
constexpr double CLICKER_HINT_DELAY = 2;
constexpr double CLICKER_HINT_SECONDS = 7;
/// Between the tapping light's arrow and its caption.
constexpr double CAPTION_FROM_ARROW = 20;
/// Between that caption and what it keeps clear of.
constexpr double CAPTION_CLEARANCE = 10;
/// Of the road's strip, kerbs included, above and below the line through the middle of the crossing.
constexpr double ROAD_HALF_HEIGHT = 30;
/// Small enough for the caption to fit between the train's way and the road on the widest screens.
constexpr double CAPTION_SIZE = 16;

Picture& place(Picture& picture, Point corner, Point offset) {
    picture.setPosition(corner + scaleValue(offset));
    picture.touchable = false;
    return picture;
}

std::vector<Rect> vehicleBoxes(const ATrain& train) {
    std::vector<Rect> boxes{train.view.screenBounds()};
    if (const DisplayObject* second = train.additional()) boxes.push_back(second->screenBounds());
    for (const auto& car : train.container.children()) boxes.push_back(car->screenBounds());
    return boxes;
}

/// How far right something whose bottom is at `bottom` may reach and stay clear of the train as it runs on
/// down the track: each vehicle's top edge falls along the diagonal from its picture's top right corner.
double leftOfTrainWay(const ATrain& train, double bottom) {
    const Point step = TrackDiagonal::step(Direction::forward);
    double right = screenWidth();
    for (const Rect& box : vehicleBoxes(train))
        right = std::min(right, box.right() + (bottom - box.y) * step.x / step.y);
    return right;
}

/// How far down something whose left edge is at `left` must start to stay clear of the train as it runs on:
/// each vehicle's bottom edge rises along the diagonal from its picture's bottom left corner.
double belowTrainWay(const ATrain& train, double left) {
    const Point step = TrackDiagonal::step(Direction::forward);
    double top = 0;
    for (const Rect& box : vehicleBoxes(train))
        top = std::max(top, box.bottom() + (left - box.x) * step.y / step.x);
    return top;
}

}  // namespace

void SP_2::init() {
    MissionStage::init();
    layTracks({0});
    _crossing = world.tracks.piece(Piece::right_track_1);
    std::vector<Rect> obstacles = layRoad();
    sendCar(_crossing.topLeft() + scaleValue(ROAD_STEP) * CAR_START_PIECE);

    const Point upper = _crossing.topLeft();
    const Point lower{_crossing.right(), _crossing.y - _crossing.height};
    _top = addBarrier(upper + scaleValue(Point{30, -50}),
                      place(world.on_tracks_behind_train.add<Picture>("barrier-bottom-close", Height{70}),
                            upper, {30, -1}));
    _bottom = addBarrier(
        lower + scaleValue(Point{-50, 55}),
        place(world.objectsAboveContainer.add<Picture>("barrier-top-close", Height{50}), lower, {-110, 136}));
    for (const Barrier& barrier : {_top, _bottom}) obstacles.push_back(barrier.area->bounds());
    layCountryside(world, Farm::none, std::move(obstacles));

    enterOn(Piece::right_track_3, Direction::forward);
    leaveBy({}, JourneyHandOver{
                    .seconds = 30, .destination = "Baltimore, Seaport", .next = APP_STATE_LEVEL_SP_3});
    start();
    // The way out lies beyond the crossing, which lets no train by while it is open.
    finishTask();

    MAIN_JUGGLER().delayCall(*this, BELL_DELAY, [this] { playAmbient("crossing bell 02", {.loops = 2}); });
    if (!SharedObjectModel::test_and_set(IS_HTP_BARRIER_SHOWED))
        iconsContainer.add<HintHand>(_bottom.open->bounds().center() - scaleValue(Point{15, 0}));
}

void SP_2::advanceTime(double seconds) {
    const Rect reach = train()->screenBounds().moved({scaleValue(CROSSING_MARGIN), 0});
    if (!areBarriersClosed() && reach.intersects(_crossing)) return failed(OPEN_CROSSING_LOSS);
    MissionStage::advanceTime(seconds);
}

std::vector<Rect> SP_2::layRoad() {
    std::vector<Rect> pieces;
    for (int index = FIRST_ROAD_PIECE; index <= CAR_START_PIECE; ++index) {
        auto& piece = world.objectsContainer.add<Picture>("street", 200);
        pieces.push_back(place(piece, _crossing.topLeft(), ROAD_STEP * index).bounds());
    }
    return pieces;
}

SP_2::Barrier SP_2::addBarrier(Point openAt, Picture& closed) {
    Sprite& layer = world.objectsAboveContainer;
    const Barrier barrier{.open = &place(layer.add<Picture>("barrier-top-open", Height{120}), openAt, {}),
                          .closed = &closed,
                          .area = &layer.add<Quad>(scaledSize(100, 150), WHITE, 0)};
    closed.visible = false;
    barrier.area->name = "barrier";
    barrier.area->centerOn(barrier.open->bounds().center());
    barrier.area->onTap([this, barrier] { onBarrierTouch(barrier); });
    return barrier;
}

void SP_2::sendCar(Point from) {
    _car = place(world.on_tracks_after_train.add<Picture>("car-1", 50), from, {});
    const Point run = TrackDiagonal::longRun(Direction::forward);
    MAIN_JUGGLER().tween(*_car, CAR_SECONDS).moveBy({run.x, -run.y});
}

void SP_2::onBarrierTouch(const Barrier& barrier) {
    if (DisplayObject* hand = iconsContainer.getChildByName(HintHand::NAME)) hand->dispose();
    barrier.open->visible = false;
    barrier.closed->visible = true;

    if (areBarriersClosed()) {
        if (SharedObjectModel::test_and_set(SEVENTH_HTP)) {
            tapClicker.turnOn();
        } else {
            MAIN_JUGGLER().delayCall(*this, CLICKER_HINT_DELAY, [this] { showHTPaboutTapClicker(); });
        }
    }
    if (!std::exchange(_carIsStopped, true)) judgeCar();
}

void SP_2::judgeCar() {
    if (_car->y - scaleValue(CAR_SAFE_DISTANCE) > _bottom.closed->y) {
        MAIN_JUGGLER().removeTweens(*_car);
        MAIN_JUGGLER().tween(*_car, CAR_BRAKING_SECONDS).moveBy(scaleValue(CAR_BRAKING_WAY));
        playSound("success_elegant_19");
        cash.giveCash(earnings().getPerfectValue(), _car->position());
        cash.perfect();
    } else if (_car->y - _car->height() < _top.closed->y) {
        playSound("reveal_bright_01");
        cash.giveCash(earnings().getSingleActionValue(), _car->position());
    } else {
        _car.dispose();
        failed(CAR_TRAPPED_LOSS);
    }
}

void SP_2::showHTPaboutTapClicker() {
    tapClicker.turnOn();
    auto& arrow = iconsContainer.add<Picture>("arrow-htp", 30);
    place(arrow, {screenWidth() - arrow.width(), 0}, {-20, 90}).name = HintHand::NAME;
    MAIN_JUGGLER().tween(arrow, 2).moveBy({0, -scaleValue(10)}).reverse().forever();

    TextStyle style = outlinedText(CAPTION_SIZE);
    // Its lines range towards the arrow.
    style.horizontal = Align::end;
    auto& text = iconsContainer.add<TextField>(
        "If you see this light, it means that you can\ntap the screen to make money.", style);
    placeClickerCaption(text, arrow);

    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&arrow, &text})
        MAIN_JUGGLER().delayCall(*part, CLICKER_HINT_SECONDS, [part] { part->dispose(); });
}

// Left of its arrow and level with its top, but left of the train's way where the train comes down between
// them. Where the crossing lies up in that corner, so that the road or a barrier would be under the caption
// there, it stands under the arrow instead, between the train's way and the road.
void SP_2::placeClickerCaption(DisplayObject& caption, const DisplayObject& arrow) const {
    const double clearance = scaleValue(CAPTION_CLEARANCE);
    caption.y = arrow.y;
    caption.alignRight(std::min(arrow.x - scaleValue(CAPTION_FROM_ARROW),
                                leftOfTrainWay(*train(), caption.bounds().bottom()) - clearance));
    if (!coversRoadOrBarrier(caption.bounds())) return;

    caption.alignRight(screenWidth() - clearance);
    caption.y = std::max(arrow.bounds().bottom(), belowTrainWay(*train(), caption.x)) + clearance;
}

bool SP_2::coversRoadOrBarrier(const Rect& area) const {
    for (const Barrier& barrier : {_top, _bottom}) {
        if (area.intersects(barrier.closed->screenBounds())) return true;
    }
    // The road runs down to the right, so the corners nearest to it are the bottom left and the top right.
    const Point middle = world.localToGlobal(_crossing.center());
    const auto roadMiddleAt = [&](double x) { return middle.y + (x - middle.x) * ROAD_STEP.y / ROAD_STEP.x; };
    const double halfHeight = scaleValue(ROAD_HALF_HEIGHT);
    const bool isAbove = area.bottom() < roadMiddleAt(area.x) - halfHeight;
    const bool isBelow = area.y > roadMiddleAt(area.right()) + halfHeight;
    return !isAbove && !isBelow;
}

}  // namespace quorvel
