/*
 * Turns the words of a scene into closures, so that listing scenes touches no game; the work is
 * done when a step is called with its studio.
 */
#include "driver/gallery/scene.h"

#include <cctype>

namespace quorvel {

void Studio::shoot(std::string_view name) {
    app.savePng(_folder / (std::string(name) + ".png"), _picture);
    ++_pictures;
}

// Only the pointer is kept, so the text has to outlive the step, as a literal does.
Step::Step(const char* target)
    : _action([target](Studio& studio) { HeadlessApp::tap(studio.app.waitFor(target)); }) {}

Step::Step(double seconds) : _action([seconds](Studio& studio) { studio.app.run(seconds); }) {}

Step saving(std::function<void()> changes) {
    return [changes = std::move(changes)](Studio& studio) { studio.app.arrange(changes); };
}

Step owning(const Holdings& holdings) {
    return [holdings](Studio& studio) {
        studio.app.arrangeReturningPlayer();
        studio.app.arrange([&] { grant(holdings); });
    };
}

Step startAt(AppState state) {
    return [state](Studio& studio) { studio.app.startAt(state); };
}

Step awaiting(std::string_view nameOrText) {
    return [nameOrText](Studio& studio) { studio.app.waitFor(nameOrText); };
}

Step shot(std::string name) {
    return [name = std::move(name)](Studio& studio) { studio.shoot(name); };
}

std::string toFileName(std::string_view text) {
    std::string name;
    // Unsigned, because std::isalnum is undefined for negative values other than EOF. Each other
    // character gives a dash of its own, so two spaces become two dashes.
    for (const unsigned char letter : text)
        name += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '-';
    return name;
}

}  // namespace quorvel
