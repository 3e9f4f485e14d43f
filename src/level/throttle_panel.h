#pragma once

#include "engine/display/quad.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"
#include "widgets/picture.h"
#include "widgets/track_diagonal.h"

namespace quorvel {

/// The throttle lever and the direction selector, in the screen's bottom right corner.
class ThrottlePanel : public Sprite {
public:
    /// `onThrottle` hears the lever's whole percentages; `onSelectorTap` decides whether the selector turns.
    ThrottlePanel(std::function<void(int)> onThrottle, std::function<void()> onSelectorTap);

    /// Moves the lever and its label without telling anyone.
    void setThrottle(int percent);
    int throttle() const;
    void setDirection(Direction direction);
    Direction direction() const { return _direction; }

    const DisplayObject& lever() const { return _lever; }
    const DisplayObject& selector() const { return _selector; }
    /// Its pictures, labels and touch areas on the screen, without the shade behind them.
    Rect controlsBounds() const;
    /// The screen y at which a finger holds the lever at this percentage.
    double fingerYFor(double percent) const;

private:
    void placeLever();
    void placeSelector();
    void dragLever(const Touch& touch);
    double leverYFor(double percent) const;
    double fingerAboveLever() const;

    std::function<void(int)> _onThrottle;
    Picture& _background;
    Picture& _steps;
    Sprite& _lever;
    Picture& _handle;
    Picture& _selector;
    Quad& _selectorArea;
    TextField& _throttleLabel;
    TextField& _directionLabel;
    Direction _direction = Direction::forward;
};

}  // namespace quorvel
