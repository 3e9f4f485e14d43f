#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

#include "app/desktop/desktop_app.h"

int main(int argc, char** argv) {
    // A server that hangs up must not end the game. Unlike SIG_IGN, a handler is not passed on to the
    // browser.
    std::signal(SIGPIPE, [](int) {});
    try {
        if (const auto options = quorvel::Options::parse(argc, argv)) quorvel::playOnDesktop(*options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "quorvel: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
