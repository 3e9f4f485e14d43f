/*
 * Sets up a coupling stage and then one in which the player drags cards onto the cars of a
 * standing train. The second stage places an info text and a fanned row of cards, and each card
 * reports its own grab and drop. A drop on a car uses up the card, pays or costs money, and adds
 * the car to `_served`, whose size decides when the level is complete.
 */
#include "missions/switcher/dispatching_chain.h"

#include "missions/pattern/scenery.h"
#include "missions/pattern/stage_hints.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

// Also the number of cars in the train, so there is one card for each car.
constexpr std::size_t CARDS = 20;
constexpr double CARD_WIDTH = 80;
constexpr double CARD_STEP = 10;
constexpr double CARDS_TOP = 50;
constexpr double CARD_SECONDS_HOME = 0.5;
constexpr int DEMONSTRATIONS = 2;

constexpr double INFO_TOP = 200;
/// Between the info and the track's lower edge, or the screen's sides.
constexpr double INFO_MARGIN = 10;
constexpr std::string_view INFO =
    "Install magnetic plates in every carriage.\n"
    "A carriage with a magnetic plate installed transmits\n"
    "information about its location and status.";

constexpr double CAR_HOP = 20;
constexpr double CAR_HOP_SECONDS = 0.2;
constexpr double PAYMENT_DELAY = 0.5;
constexpr double END_DELAY = 2;

}  // namespace

void DS_1::init() {
    MissionStage::init();
    layTracks({0, 1});
    layCountryside(world, Farm::atTop);
    auto& cars = standCars({.look = lookOf(CARRIAGE_CARGO_5), .count = 30});
    enterOn(Piece::left_track_3, Direction::backward, {.isDoubleHeaded = true});
    stopAndCouple({.reference = Reference::rear, .plainPaidAt = PaidAt::locomotiveCenter}, cars,
                  {.contactOffset = 5});
    leaveBy({}, APP_STATE_LEVEL_DS_2);

    start();
    popups.showLevelName("Dispatching system");
    expectPassingTrain();
}

void DS_2::init() {
    MissionStage::init();
    layTracks({0});
    layCountryside(world);
    const ATrain& driven = enterOn(Piece::right_track_1, Direction::forward,
                                   {.isDoubleHeaded = true, .cars = Carriages(CARDS, CARRIAGE_CARGO_5)});
    leaveBy(
        {.beyond = driven.width(), .isSignposted = false},
        ChainEnd{.chain = APP_STATE_LEVEL_DS_1, .achievement = Achievement::chain_ds, .countsAsWork = false});

    placeInfo();
    // Has to come before the hint is added, because dealCards() takes the last child of
    // `iconsContainer` for the top card.
    const Point topCard = dealCards();
    // Where the car will be once it has come out from under the counters.
    const DisplayObject& car = *driven.container.firstCarriage();
    iconsContainer.add<DragHint>(topCard, car.localToGlobal({}) + downTrackIntoSight(car.screenBounds()),
                                 DEMONSTRATIONS);

    start();
    // The chain counts however few cars have got their card.
    finishTask();
    controls.hideThrottle();
    controls.hideEngineSwitch();
}

// Below the track, which the train never leaves. Where the screen is too low for it under the middle of the
// track, it goes right, where the track lies higher.
void DS_2::placeInfo() {
    _info = iconsContainer.add<TextField>(INFO, outlinedText(18));
    const Rect track = world.tracks.piece(Piece::middle_track);
    // Negative, since the track climbs to the right. Dividing by it below therefore turns an upper
    // limit for y into a lower limit for x.
    const double slope =
        TrackDiagonal::step(Direction::forward).y / TrackDiagonal::step(Direction::forward).x;
    const double margin = scaleValue(INFO_MARGIN);
    const double lowest = screenHeight() - _info->height() - margin;
    // The leftmost x at which the text fits under the track. With the track at x 0 and bottom 400,
    // a slope of -0.5, a margin of 10 and `lowest` 380, it is 60: there the track's edge is at
    // 370, and the margin makes 380.
    const double fitting = track.x + (lowest - margin - track.bottom()) / slope;
    // Centred where that fits, otherwise further right. The outer min comes last, so staying on
    // the screen wins over clearing the track.
    _info->x = std::min(std::max((screenWidth() - _info->width()) / 2, fitting),
                        screenWidth() - _info->width() - margin);
    const double trackEdge = track.bottom() + (_info->x - track.x) * slope;
    // Here too the screen wins: `lowest` caps both the track's edge and the usual top.
    _info->y = std::min(std::max(trackEdge + margin, scaleValue(INFO_TOP)), lowest);
}

/// Returns the middle of the top card.
Point DS_2::dealCards() {
    // Cards overlap, so each one after the first adds only the step: 80 + 10 * 19 = 270 points.
    const double rowWidth = scaleValue(CARD_WIDTH + CARD_STEP * (CARDS - 1));
    Point home{(screenWidth() - rowWidth) / 2, scaleValue(CARDS_TOP)};
    for (std::size_t dealt = 0; dealt < CARDS; ++dealt, home.x += scaleValue(CARD_STEP)) {
        auto& card = iconsContainer.add<DragCard>("dispatching-card", CARD_WIDTH, CARD_SECONDS_HOME);
        card.setHome(home);
        card.onGrabbed = [this] {
            playSound("metallic click 08");
            // The first grab shows that the player has understood, so the text makes way.
            _info.dispose();
        };
        card.onDropped = [this, &card] { onCardDropped(card); };
    }
    return iconsContainer.children().back()->bounds().center();
}

void DS_2::onCardDropped(DragCard& card) {
    const Sprite::Children& farthestFirst = train()->container.children();
    // A card may overlap several cars. The search takes the first match, which is the farthest
    // one.
    const auto taker = std::ranges::find_if(
        farthestFirst, [&](const auto& car) { return car->screenBounds().intersects(card.screenBounds()); });
    // Away from all cars nothing is paid or counted, and the card is kept for another try.
    if (taker == farthestFirst.end()) return;

    card.dispose();
    serve(**taker);
    // Counts cards used and not different cars, so a second card on the same car also brings the
    // end nearer. Otherwise one misplaced card would leave the level without an end.
    if (_served.size() == CARDS)
        MAIN_JUGGLER().delayCall(*this, END_DELAY, [this] { initializeLevelComplete(); });
}

void DS_2::serve(DisplayObject& car) {
    // Read before the hop is started, so that the money appears where the car stands.
    const Point place = train()->container.localToGlobal(car.position());
    _hopper.hop(car, CAR_HOP, CAR_HOP_SECONDS);
    // Checked before the car is added below, so its first card finds a count of 0 and pays. A
    // second card on it costs money instead.
    if (std::ranges::count(_served, &car) > 0) {
        cash.abjureCash(earnings().getTripTapValue(), place);
    } else {
        playSound("metallic mini rollover 03");
        cash.giveCashWithDelay(earnings().getTapValue(), place, PAYMENT_DELAY);
    }
    _served.push_back(&car);
}

}  // namespace quorvel
