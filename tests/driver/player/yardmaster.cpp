/*
 * Runs the yard's shops, calls and rewards through the screen, as a player would. Requests and
 * pins come in their own time, so watchFor lets the app run a second at a time until the name or
 * text is found, and fails if it stays away. Pauses around the taps give details, terminals,
 * chests and rewards time to settle before the next touch.
 */
#include "driver/player/yardmaster.h"

#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr double DETAILS_SECONDS = 0.5;
constexpr double TERMINAL_SLIDE_SECONDS = 2.1;
constexpr double CHEST_OPENING_SECONDS = 1.5;
constexpr double REWARD_RISING_SECONDS = 5;
constexpr int LONGEST_WATCH_SECONDS = 900;
constexpr int MOST_CALLS = 100;
constexpr int MOST_DRAGS = 20;

constexpr std::array<std::string_view, 2> REWARDS{"reward star", "coin"};

}  // namespace

void Yardmaster::openDetails(const std::string& locomotiveId) {
    tapInYard(parkedTrain(locomotiveId).view);
    app.run(DETAILS_SECONDS);
}

void Yardmaster::chooseLocomotive(std::string_view tile) {
    HeadlessApp::tap("+ Locomotive");
    tapInStrip(HeadlessApp::get(tile));
}

void Yardmaster::chooseHorn(std::size_t row) {
    HeadlessApp::tap("Configure horn");
    // A row beyond the tiles on show throws std::out_of_range from at(), not a DriverError.
    const DisplayObject& tile = *HeadlessApp::findAll("horn tile").at(row);
    for (const DisplayObject* caption : HeadlessApp::findAll("Buy and install")) {
        // Captions of different tiles carry the same text, so lying inside the chosen tile is what
        // tells them apart.
        if (caption->isInside(tile)) return tapInStrip(*caption);
    }
    throw DriverError("that horn is not for sale");
}

void Yardmaster::openUpgradeCards(const BuildingKind& kind) {
    tapInYard(HeadlessApp::get(kind.buttonName));
}

void Yardmaster::takeCall(std::string_view terminal) {
    watchFor(terminal);
    app.run(TERMINAL_SLIDE_SECONDS);
    HeadlessApp::tap(terminal);
}

void Yardmaster::takeCallFrom(std::string_view terminal, const LocomotiveModel& visitor) {
    for (int calls = 0; calls < MOST_CALLS; ++calls) {
        takeCall(terminal);
        // The same picture may be on show in the yard as well, so it has to lie inside the popups
        // to count.
        const DisplayObject* picture = HeadlessApp::find(visitor.picture.texture);
        if (picture && picture->isInside(level().popups)) return;
        HeadlessApp::tap("Refuse");
        // Gives the refused request time to go before the terminal is watched for again.
        app.run(TERMINAL_SLIDE_SECONDS);
    }
    throw DriverError(fmt::format("{} never calls", visitor.id));
}

void Yardmaster::answer(std::string_view terminal, std::string_view button) {
    takeCall(terminal);
    HeadlessApp::tap(button);
}

void Yardmaster::tapPin(std::string_view name) {
    tapInYard(watchFor(name));
}

int Yardmaster::collectRewards() {
    int collected = 0;
    for (const std::string_view name : REWARDS) {
        const std::vector<DisplayObject*> rewards = HeadlessApp::findAll(name);
        // From the top down, so a reward that covers another is tapped first and may free the one
        // below for its own reach test.
        for (auto topmost = rewards.rbegin(); topmost != rewards.rend(); ++topmost) {
            if (!HeadlessApp::reach(**topmost)) continue;
            HeadlessApp::tap(**topmost);
            ++collected;
        }
    }
    return collected;
}

void Yardmaster::gatherRewards() {
    // With no reward on show, the wait for rising is spared.
    if (std::ranges::none_of(REWARDS, HeadlessApp::shows)) return;
    app.run(REWARD_RISING_SECONDS);
    for (const std::string_view name : REWARDS) {
        const std::vector<DisplayObject*> found = HeadlessApp::findAll(name);
        // One call of collectRewards may take several rewards of this list, so raw pointers could
        // outlive their objects; a Ref turns null instead and is skipped. The temporary vector
        // lives until the loop ends.
        for (const Ref<DisplayObject>& reward : std::vector<Ref<DisplayObject>>(found.begin(), found.end())) {
            if (!reward || !reward->touchable) continue;
            bringIntoView(*reward);
            collectRewards();
        }
    }
}

void Yardmaster::claimPopups() {
    // A tick comes before each look, so a popup that opens after the last one is seen. Plain
    // closing comes afterwards, since it could dismiss a chest or milestone unclaimed.
    for (app.tick(); HeadlessApp::shows("Open") || HeadlessApp::shows("Claim"); app.tick()) {
        HeadlessApp::tap(HeadlessApp::shows("Open") ? "Open" : "Claim");
        app.run(CHEST_OPENING_SECONDS);
    }
    closePopups();
}

DisplayObject& Yardmaster::watchFor(std::string_view nameOrText) {
    // No time passes if it is on show already. If 900 seconds go by without it, get() throws.
    for (int second = 0; second < LONGEST_WATCH_SECONDS && !HeadlessApp::shows(nameOrText); ++second)
        app.run(1);
    return HeadlessApp::get(nameOrText);
}

void Yardmaster::tapInStrip(const DisplayObject& target) {
    const Point stroke{screenWidth() / 4, 0};
    // On a screen 800 wide the finger goes from 600 to 200. The test looks at the right edge
    // alone, so a target off to the left is not scrolled back to.
    for (int drags = 0; drags < MOST_DRAGS && target.screenBounds().center().x > screenWidth(); ++drags)
        app.drag(screenCenter() + stroke, screenCenter() - stroke);
    HeadlessApp::tap(target);
}

}  // namespace quorvel
