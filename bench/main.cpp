#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "figures.h"
#include "support/private_desktop.h"

namespace quorvel {
namespace {

/// Those that give the named figures, or all of them.
std::vector<const Measurement*> choose(std::span<char*> names) {
    if (names.empty()) return Measurement::all();
    std::vector<const Measurement*> chosen;
    for (const std::string_view name : names) {
        const auto found = std::ranges::find_if(Measurement::all(), [&](const Measurement* one) {
            return std::ranges::count(one->names, name) > 0;
        });
        if (found == Measurement::all().end())
            throw std::runtime_error(fmt::format("no figure is called {}", name));
        if (std::ranges::count(chosen, *found) == 0) chosen.push_back(*found);
    }
    return chosen;
}

void printFigures(const std::vector<const Measurement*>& measurements) {
    // Its own X server keeps the figures apart from whatever the user's desktop does, and the clicks off the
    // user's windows.
    const PrivateDesktop desktop;
    for (const Measurement* measurement : measurements) {
        const std::vector<double> values = measurement->measure();
        for (std::size_t index = 0; index < values.size(); ++index) {
            fmt::print("{} {:.4g}\n", measurement->names.at(index), values[index]);
        }
    }
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
    try {
        quorvel::printFigures(quorvel::choose({argv + 1, argv + argc}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvel-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
