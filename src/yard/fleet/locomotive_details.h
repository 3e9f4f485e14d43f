#pragma once

#include "engine/animation/timer.h"
#include "train/train.h"
#include "widgets/button.h"

namespace quorvel {

class RailYard;

/// What a tap on one of the yard's locomotives brings up, and what its buttons do.
class LocomotiveDetails {
public:
    explicit LocomotiveDetails(RailYard& yard) : _yard(yard) {}

    void onLocomotiveTap(const ATrain& train);

private:
    void show(const std::string& id);
    Rect addPanel(const ATrain& train);
    Button& addButton(std::string_view caption, const Button::Look& look, Point topCenter);
    void showParked(const ATrain& train);
    void showWorking(const ATrain& train);
    void use(const std::string& id);
    void offerSale(const std::string& id);
    void sell(const std::string& id, int price);

    RailYard& _yard;
    Ref<Timer> _pending;
};

}  // namespace quorvel
