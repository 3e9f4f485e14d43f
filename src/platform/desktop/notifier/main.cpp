/*
 * Runs the notifier as a program of its own: it answers the two information options, or else
 * serves one channel until nothing is left to show. The exit status tells whether the channel
 * could be had.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "platform/desktop/notifier/notifier.h"
#include "platform/version.h"

namespace {

constexpr const char* SYNOPSIS = "quorvel-notifier CHANNEL GAME [FLAG...]";
constexpr const char* ABOUT =
    "Holds a Quorvel game's notifications and shows each when it is due, also while the game is closed.\n"
    "A click on one hands it to the game that is running on CHANNEL, or else starts GAME with the FLAGs.\n"
    "It ends by itself once nothing is waiting or on show.\n";
constexpr const char* OPTIONS =
    "Options:\n"
    "  --help      Print this help message and exit\n"
    "  --version   Display program version information and exit\n";

}  // namespace

int main(int argc, char** argv) {
    // Without arguments this is empty, matches neither option and ends at the usage message.
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help") {
        fmt::print("Usage: {}\n\n{}\n{}", SYNOPSIS, ABOUT, OPTIONS);
        return EXIT_SUCCESS;
    }
    if (first == "--version") {
        fmt::print("quorvel-notifier {}\n", quorvel::installedVersion());
        return EXIT_SUCCESS;
    }
    if (argc < 3) {
        fmt::print(stderr, "usage: {} (the game starts it by itself)\n", SYNOPSIS);
        return EXIT_FAILURE;
    }
    const quorvel::SystemClock clock;
    // "quorvel-notifier abc /opt/q/game --x" gives the channel "abc" and the command "/opt/q/game
    // --x", which is kept for starting the game later.
    quorvel::Notifier notifier(argv[1], {argv + 2, argv + argc});
    return notifier.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
