#pragma once

#include <set>

#include "driver/headless_app.h"

namespace quorvel {

/// A headless app that notes the states it passes through, and can take itself out of the automatic player's
/// hands at any tick.
class WatchedApp final : public HeadlessApp {
public:
    using HeadlessApp::HeadlessApp;

    void tick() override;
    void noteState();
    const std::set<AppState>& statesReached() const { return _statesReached; }

    /// Runs `play` until it is done or stuck, the time is up, or another screen opens.
    void lendFor(double seconds, const std::function<void()>& play);

    /// The screen or level; empty while the game starts.
    Ref<DisplayObject> screenOnShow();

private:
    struct Loan {
        Ref<DisplayObject> screen;
        double secondsLeft = 0;
    };

    std::optional<Loan> _loan;
    std::set<AppState> _statesReached;
    Ref<DisplayObject> _screen;
};

}  // namespace quorvel
