#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/wall_clock.h"
#include "platform/desktop/notifier/notifier.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: quorvel-notifier CHANNEL GAME [FLAG...] (the game starts it by itself)\n");
        return EXIT_FAILURE;
    }
    const quorvel::SystemClock clock;
    quorvel::Notifier notifier(argv[1], {argv + 2, argv + argc});
    return notifier.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
