// The real program, from its start to its first screen.

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "figures.h"
#include "support/child_process.h"
#include "support/program_folder.h"

namespace quorvel {
namespace {

constexpr int STARTS = 5;

// The game counts a start in the very tick in which it opens its first screen.
double timeOneStart() {
    const TempFolder data;
    std::optional<ChildProcess> game;
    return millisecondsOf([&] {
        game.emplace(std::vector<std::string>{programFolder() / "quorvel", "--size=1136x640", "--data-dir",
                                              data.path()});
        const auto hasOpened = [&] {
            return data.read("GAME.sqlite-wal").find("RUN_COUNT") != std::string::npos;
        };
        if (!eventually(hasOpened)) throw std::runtime_error("the game did not start: " + game->errors());
    });
}

std::vector<double> measure() {
    std::vector<double> times(STARTS);
    std::ranges::generate(times, timeOneStart);
    return {percentile(times, 0.5)};
}

const Measurement START({"start_ms"}, measure);

}  // namespace
}  // namespace quorvel
