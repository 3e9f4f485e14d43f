#pragma once

#include "level/green_arrow.h"
#include "level/throttle_panel.h"
#include "train/train.h"

namespace quorvel {

/// The engine switch, the horn, the throttle panel and the arrows. They act on the train they are given.
class DrivingControls : public Sprite {
public:
    /// What the controls tell their level.
    class Listener {
    public:
        virtual void onEngineSwitchedOn() = 0;
        virtual void onEngineSwitchedOff() = 0;
        virtual void onWhistle() = 0;
        virtual void onThrottleShown() = 0;

    protected:
        ~Listener() = default;
    };

    explicit DrivingControls(Listener& listener);

    /// The switch as it looks while the engine runs; a tap stops the engine.
    Picture& turnONbutton;
    /// The switch as it looks while the engine is stopped; a tap starts it.
    Picture& turnOFFbutton;
    ThrottlePanel& panel;
    Picture& whistle;
    GreenArrow& greenArrow;
    GreenArrow& greenArrowReflect;

    ATrain* train() const { return _train.get(); }
    void setTrain(ATrain* driven);

    /// Moves the lever; the train is not told.
    void setThrottle(int percent) { panel.setThrottle(percent); }
    /// Turns the selector, with its sound, and aims the train's next run.
    void setDirectionSelector(Direction direction);
    void showThrottle();
    void hideThrottle() { panel.visible = false; }

    /// Shows the switch as the engine stands, and the horn below it.
    void showEngineSwitch();
    /// The horn moves up into the switch's place.
    void hideEngineSwitch();
    /// Hides everything.
    void hide();

private:
    void switchOn();
    void switchOff();
    void blowHorn();
    void turnSelector();
    void refuseToTurn();

    Listener& _listener;
    Ref<ATrain> _train;
    Ref<Sprite> _stopSign;
};

}  // namespace quorvel
