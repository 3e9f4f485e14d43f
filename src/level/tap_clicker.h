#pragma once

#include "engine/display/sprite.h"
#include "item/cashier.h"

namespace quorvel {

/// While it is on, every tap that no control takes pays. Windows may overlap: it stays on until the last
/// ends.
class TapClicker : public Sprite {
public:
    static constexpr double USUAL_SECONDS = 30;

    explicit TapClicker(Cashier& cashier);

    bool isOn() const { return numChildren() > 0; }
    void turnOn(double seconds = USUAL_SECONDS);
    void turnOff();

private:
    void garbage() override { turnOff(); }
};

}  // namespace quorvel
