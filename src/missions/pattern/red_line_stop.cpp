/*
 * Places a red line on the track and judges each stop of the train against it. onTrainStop()
 * measures in pixels how far the reference point picked by the rules lies to the right of the
 * line's left edge. A stop inside the window is paid, removes the line and runs the callback; a
 * stop outside it changes nothing, so the line waits for the next one.
 */
#include "missions/pattern/red_line_stop.h"

#include "model/shared_object_model.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr Height LINE_HEIGHT{40};
constexpr double STILL_ALPHA = 0.7;
constexpr double FAINT_ALPHA = 0.3;
constexpr double PULSE_SECONDS = 0.5;

constexpr double PERFECT_EDGE = 20;
// The usual perfect zone is the picture less these two margins.
constexpr double PERFECT_LEFT_MARGIN = 22;
constexpr double PERFECT_RIGHT_MARGIN = 34;

}  // namespace

RedLineStop::RedLineStop(ALevel& level, const StopLine& rules, std::function<void()> onGoodStop)
    : Picture(NAME, LINE_HEIGHT), _level(level), _rules(rules), _onGoodStop(std::move(onGoodStop)) {
    const Rect piece = level.world.tracks.piece(rules.line, rules.row);
    setPosition(Point{piece.center().x, piece.y} + scaleValue(rules.offset));
    touchable = false;
    if (rules.pulses) {
        MAIN_JUGGLER().tween(*this, PULSE_SECONDS).fadeTo(FAINT_ALPHA).reverse().forever();
    } else {
        alpha = STILL_ALPHA;
    }
}

void RedLineStop::onTrainStop() {
    const double pastLine = referenceX() - x;
    // Both ends are shut out: with a window of 60 points at scale 1, 0 and 60 fail while 1 and 59
    // count.
    if (pastLine <= 0 || pastLine >= window()) return;

    if (!_rules.keepsControls) _level.controls.hideThrottle();
    pay(checkForPerfect(pastLine));
    dispose();
    _onGoodStop();
}

double RedLineStop::window() const {
    return _rules.isWide ? width() : scaleValue(StopLine::WINDOW);
}

double RedLineStop::referenceX() const {
    const ATrain& train = *_level.train();
    // Forward is towards smaller x, so cars pushed ahead move the point left: at scale 1, a train
    // at x 1200 that pushes 992 points is measured at 208.
    const double front = train.x - scaleValue(_rules.pushed);
    switch (_rules.reference) {
        case Reference::rear: return front + train.view.width();
        case Reference::frontOfPair: return front - train.view.width();
        case Reference::secondUnit: return train.additional() ? front + train.additional()->x : front;
        case Reference::front: break;
    }
    return front;
}

bool RedLineStop::checkForPerfect(double pastLine) const {
    if (_rules.isPerfectAtEdge) return pastLine < scaleValue(PERFECT_EDGE);
    // The margins come off the picture, not off the window. For a picture 100 points wide, 22 to
    // 66 would be perfect, but a window of 60 has already turned away stops from 60 on.
    return pastLine > scaleValue(PERFECT_LEFT_MARGIN) &&
           pastLine < width() - scaleValue(PERFECT_RIGHT_MARGIN);
}

void RedLineStop::pay(bool isPerfect) {
    const std::optional<StopLine::FixedPay>& fixed = _rules.fixedPay;
    // Lives to the end of the function, so it spans both the coins and the perfect() call.
    const SaveTransaction reward;
    if (isPerfect) {
        playSound("success_elegant_19");
        _level.cash.giveCash(fixed ? fixed->perfect : _level.earnings().getPerfectValue(),
                             pointOf(_rules.paidAt));
        _level.cash.perfect();
    } else {
        playSound("reveal_bright_01");
        _level.cash.giveCash(fixed ? fixed->plain : _level.earnings().getSingleActionValue(),
                             pointOf(_rules.plainPaidAt.value_or(_rules.paidAt)));
    }
}

Point RedLineStop::pointOf(PaidAt place) const {
    const ATrain& train = *_level.train();
    switch (place) {
        case PaidAt::reference: return {referenceX(), train.y};
        case PaidAt::locomotiveCenter: return {train.x + train.view.width() / 2, train.y};
        case PaidAt::screenCenter: return screenCenter();
        case PaidAt::train: break;
    }
    return train.position();
}

}  // namespace quorvel
