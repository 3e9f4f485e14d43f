#pragma once

#include <set>

#include "yard/scenery/signal_table.h"
#include "yard/visitors/pin.h"

namespace quorvel {

class RailYard;

/// Now and then a signal raises a pin, which pays coins or drops a star.
class SignalPins {
public:
    explicit SignalPins(RailYard& yard) : _yard(yard) {}

    void onTimerTick();

private:
    void request(const YardSignal& signal);
    void pay(const YardSignal& signal, const Pin& pin);

    RailYard& _yard;
    std::set<const YardSignal*> _requesting;
};

}  // namespace quorvel
