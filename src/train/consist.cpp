/*
 * Draws the cars behind a locomotive and couples each new one to the last. The order of the
 * children carries the state: each new car goes to the back, so the front of the list is the
 * rearmost car and the back of it is the car next to the locomotive. Unloading counts taps on that
 * first car, lifts it away, erases its entry from the model and rebuilds the row before telling
 * the caller.
 */
#include "train/consist.h"

#include "model/model_locator.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double FREIGHT_CAR_WIDTH = 110;

// A car's bottom left corner lies this far from the bottom right corner of what it is coupled to.
constexpr Point BEHIND_FREIGHT_CAR{-10, -57};
// Both steps climb at one slope: a freight car goes 110 - 10 = 100 points right and 57 up, a
// superliner 170 - 19 = 151 right and 86 up.
constexpr Point BEHIND_SUPERLINER{-19, -86};
constexpr Point FIRST_FREIGHT_CAR{-15, 32};

constexpr int TAPS_TO_UNLOAD = 10;
constexpr double LIFT_HEIGHT = 150;
constexpr double LIFT_SECONDS = 0.6;

}  // namespace

CarriageLook lookOf(CarriageKind kind) {
    switch (kind) {
        case CARRIAGE_CARGO_1: return {"cargo-1", FREIGHT_CAR_WIDTH};
        case CARRIAGE_CARGO_2: return {"cargo-2", FREIGHT_CAR_WIDTH};
        case CARRIAGE_CARGO_3: return {"cargo-3", FREIGHT_CAR_WIDTH};
        case CARRIAGE_CARGO_4: return {"cargo-4", FREIGHT_CAR_WIDTH};
        case CARRIAGE_CARGO_5: return {"cargo-5", FREIGHT_CAR_WIDTH};
        case CARGO: return {"cargo", FREIGHT_CAR_WIDTH};
        case WOOD_CARRIAGE: return {"cargo-6", FREIGHT_CAR_WIDTH};
        case WOOD_CARRIAGE_EMPTY: return {"cargo-6-empty", FREIGHT_CAR_WIDTH};
        case SUPER_LINER: break;
    }
    // A kind that matches no case ends up here too.
    return {"Amtrak-superliner", 170};
}

void Consist::addCarriage(CarriageKind kind) {
    // Must come before the add, since placeFor couples to whichever car is rearmost at that
    // moment.
    const Point place = placeFor(kind);
    const CarriageLook look = lookOf(kind);
    auto& car = add<Picture>(look.texture, look.width);
    // The new car is already counted, so the first one gets number 0.
    car.name = "carriage-" + std::to_string(loadCount() - 1);
    car.alignPivot({0, 1});
    car.setPosition(place);
    sendToBack(car);
}

void Consist::reloadCarriages() {
    clear();
    for (const CarriageKind kind : model().currentCarriages) addCarriage(kind);
}

void Consist::initUnloadCarriage(std::function<void()> onTap, std::function<void()> onUnloaded) {
    DisplayObject* car = firstCarriage();
    if (!car) return;
    _carriageTapCount = 0;
    // Drops the handler of an earlier call, so that one tap is not counted twice.
    car->removeTouchListeners();
    car->onTap([this, car, onTap = std::move(onTap), onUnloaded = std::move(onUnloaded)] {
        playSound("pop_02e");
        onTap();
        if (++_carriageTapCount == TAPS_TO_UNLOAD) return liftAway(*car, onUnloaded);
        _hopper.hop(*car);
    });
}

Point Consist::placeFor(CarriageKind kind) const {
    const bool isSuperliner = kind == SUPER_LINER;
    if (!children().empty()) {
        const Rect last = children().front()->bounds();
        return Point{last.right(), last.bottom()} +
               scaleValue(isSuperliner ? BEHIND_SUPERLINER : BEHIND_FREIGHT_CAR);
    }
    // For a locomotive 125 wide with firstCarY 2 and firstSuperlinerY 33, a freight car goes to
    // (110, 34) and a superliner to (106, 33).
    const double rear = _locomotive.picture.width;
    const LocomotiveModel::Couplings& couplings = _locomotive.couplings;
    return scaleValue(isSuperliner ? Point{rear + BEHIND_SUPERLINER.x, couplings.firstSuperlinerY}
                                   : Point{rear, couplings.firstCarY} + FIRST_FREIGHT_CAR);
}

void Consist::liftAway(DisplayObject& car, std::function<void()> onUnloaded) {
    _hopper.settle();
    car.removeTouchListeners();
    playSound("reveal_bright_01");
    MAIN_JUGGLER()
        .tween(car, LIFT_SECONDS)
        .moveBy({0, -scaleValue(LIFT_HEIGHT)})
        .fadeTo(0)
        .onComplete([this, onUnloaded = std::move(onUnloaded)] {
            std::vector<CarriageKind>& carriages = model().currentCarriages;
            // The list may have been emptied during the lift, and erasing from an empty vector is
            // undefined.
            if (!carriages.empty()) carriages.erase(carriages.begin());
            reloadCarriages();
            onUnloaded();
        });
}

}  // namespace quorvel
