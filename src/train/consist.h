#pragma once

#include "engine/display/sprite.h"
#include "model/tables/locomotives.h"
#include "train/locomotive_model.h"
#include "widgets/hopper.h"

namespace quorvel {

struct CarriageLook {
    std::string_view texture;
    double width = 0;
};

CarriageLook lookOf(CarriageKind kind);

/// The cars behind a locomotive, named "carriage-0" onwards from it. Each is drawn under the one before.
class Consist : public Sprite {
public:
    explicit Consist(const LocomotiveModel& locomotive) : _locomotive(locomotive) {}

    int loadCount() const { return static_cast<int>(numChildren()); }
    /// The car next to the locomotive, or null.
    DisplayObject* firstCarriage() const { return children().empty() ? nullptr : children().back().get(); }

    void addCarriage(CarriageKind kind);
    /// Rebuilds the cars from the model's `currentCarriages`.
    void reloadCarriages();

    /// Lets ten taps unload the first car, which then leaves `currentCarriages`.
    void initUnloadCarriage(std::function<void()> onTap, std::function<void()> onUnloaded);

private:
    Point placeFor(CarriageKind kind) const;
    void liftAway(DisplayObject& car, std::function<void()> onUnloaded);

    const LocomotiveModel& _locomotive;
    int _carriageTapCount = 0;
    Hopper _hopper;
};

}  // namespace quorvel
