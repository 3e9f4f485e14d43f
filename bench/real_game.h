#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/headless_app.h"
#include "support/child_process.h"

namespace quorvel {

/// Milliseconds on the steady clock, which every process on the machine reads alike.
double steadyMs();

/// The real program in a window of its own, which notes what its loop presents, and a headless copy of the
/// game that plays along to know where to click. Both start from the same saved progress: a returning player
/// with the free first locomotive parked in the yard.
class RealGame {
public:
    static constexpr Size SCREEN{1024, 768};

    /// A line of the loop's trace.
    struct Noted {
        double ms = 0;
        std::string what;
        std::string state;
    };

    RealGame();

    double startedMs() const { return _startedMs; }
    /// The first state entered after that time.
    Noted entered(double afterMs);
    /// When the screen of that state was first presented.
    double shown(const Noted& entry);
    /// Those after the first time, up to the second.
    int presentsBetween(double fromMs, double toMs) const;
    /// Of all the program's threads.
    double cpuSeconds() const;

    /// Clicks there in the window and in the copy, and gives the time just before the button went down.
    double click(Point point);
    void drag(Point from, Point to);

    HeadlessApp copy{SCREEN};

private:
    std::vector<Noted> trace() const;
    /// The first line that the condition wants, once it is there.
    Noted awaitLine(const std::function<bool(const Noted&)>& isWanted);
    static void moveMouse(Point point, const std::vector<std::string>& then = {});

    TempFolder _data;
    double _startedMs = 0;
    std::optional<ChildProcess> _program;
};

}  // namespace quorvel
