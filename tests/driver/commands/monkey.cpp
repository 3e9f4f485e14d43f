/*
 * Drives the app with a given number of random events and checks the invariants after every one,
 * stopping at the first failure. The settings are printed before anything starts, and the reached
 * states and peak counts only after a run without failures. Monkey and Invariants both work on the
 * same WatchedApp, which therefore has to be made first.
 */
#include "driver/monkey/monkey.h"

#include <fmt/ranges.h>

#include "driver/commands/commands.h"
#include "driver/monkey/invariants.h"

namespace quorvel {
namespace {

void printStates(const std::set<AppState>& states) {
    const auto& names = ENUM_NAMES<AppState>;
    std::vector<std::string_view> reached;
    std::vector<std::string_view> missed;
    // The index is turned into a state, so the names have to be in the order of the enum's values,
    // starting from 0.
    for (std::size_t state = 0; state < names.size(); ++state)
        (states.contains(static_cast<AppState>(state)) ? reached : missed).push_back(names[state]);
    fmt::print("Reached {} of {} states: {}\n", reached.size(), names.size(), fmt::join(reached, " "));
    if (!missed.empty()) fmt::print("Not reached: {}\n", fmt::join(missed, " "));
}

}  // namespace

void releaseMonkey(const AutoplayOptions& options) {
    // A crash leaves no chance to say this afterwards.
    fmt::print(stderr, "monkey --events {} --size {}x{} --seed {}\n", options.events, options.window.width,
               options.window.height, options.seed);
    WatchedApp app(options.screen(), options.seed);
    Monkey monkey(app);
    Invariants invariants(app);
    for (int number = 1; number <= options.events; ++number) {
        const Monkey::Event& event = monkey.chooseEvent();
        // Catches every standard exception, so that one from the game itself is also reported with
        // the event that led to it.
        try {
            monkey.cause(event);
            invariants.check();
        } catch (const std::exception& error) {
            // The state is asked for only when the app is ready, as an event may fail while it is
            // still starting.
            throw DriverError(fmt::format("After event {}, {}, {}: {}", number, event.name,
                                          app.isReady() ? toText(app.state()) : "while starting",
                                          error.what()));
        }
    }
    printStates(app.statesReached());
    const Census& peak = invariants.peak();
    fmt::print("At most {} display objects, {} animations and {} sounds at a time\n", peak.objects,
               peak.animations, peak.sounds);
}

}  // namespace quorvel
