/*
 * Lets the player load a train by dragging car cards from a bar onto the track. When the train
 * stops, the bar is built with one card for each offered kind, and on a first visit a hint shows
 * the drag. A card dropped on the track pays, becomes a car of the train and disappears. Once the
 * train's slots are full, the bar goes with the cards left on it and the task is finished.
 */
#include "missions/pattern/scenery.h"
#include "missions/pattern/stage_hints.h"
#include "missions/switcher/seaport_chain.h"
#include "model/shared_object_model.h"
#include "widgets/asset_model.h"

namespace quorvel {
namespace {

constexpr std::array OFFERED{CARRIAGE_CARGO_1, CARRIAGE_CARGO_2, CARRIAGE_CARGO_3, CARRIAGE_CARGO_4,
                             CARRIAGE_CARGO_5};

constexpr double BAR_WIDTH = 650;
constexpr double BAR_ALPHA = 0.6;
/// From the engine switch.
constexpr double BAR_GAP = 40;
constexpr Point BAR_PADDING{50, 20};
constexpr double CARD_SECONDS_HOME = 1;
constexpr int DEMONSTRATIONS = 3;

// It is enough that the card's box touches the box of one piece in layer 0; the other row does not
// count. Cards and tracks sit in different containers, so both boxes are taken in screen
// coordinates.
bool liesOnTrack(const DisplayObject& card, const TrackRows& tracks) {
    return std::ranges::any_of(tracks.layer(0).children(), [&](const auto& piece) {
        return piece->screenBounds().intersects(card.screenBounds());
    });
}

/// So wide that it is as high as a hint's hand.
double hintArrowWidth() {
    const Picture hand("hand", TapHint::HAND_WIDTH);
    // At width 1 the picture's height is its height per unit of width. If that is 1.5 and the hand
    // is 60 high, the arrow has to be 40 wide.
    const Picture arrow("arrow-htp", 1);
    return hand.height() / arrow.height();
}

}  // namespace

void SP_1::init() {
    MissionStage::init();
    // Read before explainRedLineOnce is given the same key, and kept for showCargoBar, which runs
    // only when the train has stopped.
    _isFirstTime = !SharedObjectModel::is_set(IS_HTP_REDLINE_SHOWED);
    layTracks({0, 1});
    layCountryside(world, Farm::atTopOrBottom);
    enterOn(Piece::right_track_3, Direction::forward);
    stopAt({.line = Piece::left_track_1, .isWide = true}, [this] { showCargoBar(); });
    leaveBy({}, APP_STATE_LEVEL_SP_2);

    start();
    popups.showLevelName("Transport to Baltimore");
    explainRedLineOnce(IS_HTP_REDLINE_SHOWED, "stop-car-men", hintArrowWidth());
    expectPassingTrain(1);
}

void SP_1::showCargoBar() {
    _cargoBar = iconsContainer.add<Sprite>("cargo bar");
    const Rect engineSwitch = controls.turnONbutton.bounds();
    const Point corner{engineSwitch.right() + scaleValue(BAR_GAP), engineSwitch.y};

    Point home = corner + scaleValue(BAR_PADDING);
    for (const CarriageKind kind : OFFERED) {
        addCard(kind, home);
        home.x += scaleValue(lookOf(kind).width);
    }

    // Taken while the first child is still a card; once the backing is sent to the back, the front
    // of the list is the backing. The bar's height also comes from this card.
    const Rect firstCard = _cargoBar->children().front()->bounds();
    const Size size{scaleValue(BAR_WIDTH), firstCard.height + 2 * scaleValue(BAR_PADDING.y)};
    auto& bar = _cargoBar->add<Quad>(size, BLACK, BAR_ALPHA);
    bar.setPosition(corner);
    _cargoBar->sendToBack(bar);
    // The reward of the stop rises while the cards are offered, and must not lie on them.
    cash.keepClearOf(*_cargoBar);

    if (_isFirstTime) demonstrateDrag(firstCard.center());
}

void SP_1::addCard(CarriageKind kind, Point home) {
    auto& card = _cargoBar->add<DragCard>(lookOf(kind).texture, lookOf(kind).width, CARD_SECONDS_HOME);
    card.setHome(home);
    card.onGrabbed = playClick;
    card.onMoved = [this] { _dragHint.dispose(); };
    card.onDropped = [this, &card, kind] {
        // A restart of the engine may have brought the lever back.
        controls.hideThrottle();
        if (liesOnTrack(card, world.tracks)) load(card, kind);
    };
}

void SP_1::load(DragCard& card, CarriageKind kind) {
    // The card's position is needed for the payment, so the card is disposed of only afterwards.
    cash.giveCash(earnings().getSingleActionValue(), card.position());
    train()->container.addCarriage(kind);
    // The car is entered in the model as well as in the train on screen, and the two have to stay
    // in step.
    model().currentCarriages.push_back(kind);
    card.dispose();
    if (train()->container.loadCount() < ATrain::slots) return;
    _cargoBar.dispose();
    finishTask();
}

void SP_1::demonstrateDrag(Point from) {
    // The demonstration ends at the right edge of the train's view, which is its rear as it runs
    // forward to the left.
    const Point rear = train()->position() + Point{train()->view.width(), 0};
    _dragHint = iconsContainer.add<DragHint>(from, rear, DEMONSTRATIONS);
}

}  // namespace quorvel
