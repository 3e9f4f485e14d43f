/*
 * Turns the lever's height on the screen into a percentage and back. The lever's y is the only
 * record of the throttle; the direction is a field that changes only through `setDirection`. Drags
 * report through `_onThrottle`, while a tap on the selector just calls its callback and leaves the
 * turning to the owner.
 */
#include "level/throttle_panel.h"

#include "widgets/asset_model.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr double TRAVEL = 140;
/// Of the lever's handle at 0 %, from the screen's bottom right corner to its left edge and its middle.
constexpr Point LEVER_HOME{-150, -70};
constexpr double FINGER_LIFT = 20;
constexpr double SELECTOR_GAP = 70;
constexpr double LABEL_POINTS = 16;

std::string_view selectorPicture(Direction direction) {
    return direction == Direction::forward ? "direction-selector-forward" : "direction-selector-backward";
}

}  // namespace

ThrottlePanel::ThrottlePanel(std::function<void(int)> onThrottle, std::function<void()> onSelectorTap)
    : _onThrottle(std::move(onThrottle)),
      _background(add<Picture>("black-bg", 400)),
      _steps(add<Picture>("throttle-steps", Height{TRAVEL})),
      _lever(add<Sprite>("lever")),
      _handle(_lever.add<Picture>("throttle", 100)),
      _selector(add<Picture>(selectorPicture(Direction::forward), Height{120})),
      _selectorArea(add<Quad>(Size{4 * _selector.width(), 1.5 * _selector.height()}, WHITE, 0)),
      _throttleLabel(add<TextField>("", TextStyle{.size = evenSize(LABEL_POINTS), .horizontal = Align::end},
                                    scaledSize(100, 50))),
      _directionLabel(add<TextField>("", plainText(LABEL_POINTS))) {
    _background.touchable = _steps.touchable = false;
    _background.alignRight(screenWidth());
    _background.alignBottom(screenHeight());
    // The lever comes first, because the selector is aligned to the steps that `placeLever`
    // positions.
    placeLever();
    placeSelector();
    _lever.onTouch([this](const Touch& touch) { dragLever(touch); });
    _selectorArea.onTap(std::move(onSelectorTap));
}

void ThrottlePanel::setThrottle(int percent) {
    _lever.y = leverYFor(percent);
    _throttleLabel.setText(std::to_string(percent) + "%");
}

int ThrottlePanel::throttle() const {
    // The inverse of `leverYFor`: 70 points above the 0 % place is 70 / 140 * 100 = 50. Rounding
    // matters, since a result a hair under 50 would otherwise be cut to 49.
    return static_cast<int>(std::lround((leverYFor(0) - _lever.y) / scaleValue(TRAVEL) * 100));
}

void ThrottlePanel::setDirection(Direction direction) {
    _direction = direction;
    _selector.setTexture(texture(selectorPicture(direction)));
    _directionLabel.setText(direction == Direction::forward ? "FORWARD" : "BACKWARD");
    // The two words differ in length, so the label is centred again after each change.
    _directionLabel.alignCenterX(_selector.bounds().center().x);
    _directionLabel.alignBottom(_selector.y - scaleValue(10));
}

Rect ThrottlePanel::controlsBounds() const {
    Rect parts;
    for (const auto& part : children()) {
        if (part.get() != &_background) parts = parts.united(part->screenBounds());
    }
    return parts;
}

// Undoes the offset that `dragLever` adds, so a finger moved to this y puts the lever at exactly
// this percentage.
double ThrottlePanel::fingerYFor(double percent) const {
    return leverYFor(percent) - fingerAboveLever();
}

void ThrottlePanel::placeLever() {
    // An invisible grip four handles high, centred on the handle's top edge, makes the lever
    // easier to catch.
    _lever.add<Quad>(Size{_handle.width(), 4 * _handle.height()}, WHITE, 0).alignCenterY(0);
    _lever.x = screenWidth() + scaleValue(LEVER_HOME.x);
    _steps.setPosition(Point{_lever.x, leverYFor(100)} + scaleValue(Point{10, 10}));
    _throttleLabel.alignRight(_steps.bounds().right());
    _throttleLabel.alignBottom(leverYFor(100));
    // Also gives the lever its first y, which nothing above has set.
    setThrottle(0);
}

void ThrottlePanel::placeSelector() {
    _selector.name = "selector";
    _selector.alignRight(_steps.x - scaleValue(SELECTOR_GAP));
    _selector.alignBottom(_steps.bounds().bottom());
    _selectorArea.centerOn(_selector.bounds().center());
    setDirection(Direction::forward);
}

// Past either end the lever is pinned and the train hears nothing until the finger lifts.
void ThrottlePanel::dragLever(const Touch& touch) {
    // A mere press must not make the lever jump to the finger.
    if (touch.phase == TouchPhase::began) return;
    if (touch.phase == TouchPhase::moved) {
        const double wanted = touch.position.y + fingerAboveLever();
        // Screen y grows downwards, so 100 % is the lower bound of the clamp.
        _lever.y = std::clamp(wanted, leverYFor(100), leverYFor(0));
        if (wanted <= leverYFor(100) || wanted >= leverYFor(0)) return;
    }
    // Lifting the finger gets here even from a pinned end, and so delivers the 0 or 100 that the
    // drag held back.
    const int percent = throttle();
    _throttleLabel.setText(std::to_string(percent) + "%");
    _onThrottle(percent);
}

double ThrottlePanel::leverYFor(double percent) const {
    // At 0 % the handle's middle is 70 points above the screen's bottom, at 50 % 140 and at 100 %
    // 210.
    return screenHeight() - _handle.height() / 2 + scaleValue(LEVER_HOME.y - TRAVEL * percent / 100);
}

double ThrottlePanel::fingerAboveLever() const {
    // Added to the finger's y it gives the lever's origin, the handle's top, with the finger 20
    // points above the handle's middle.
    return scaleValue(FINGER_LIFT) - _handle.height() / 2;
}

}  // namespace quorvel
