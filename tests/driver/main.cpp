/*
 * Command line for the programs that play the game by themselves. A table pairs each subcommand
 * with its options and its function; run() registers them all on one shared AutoplayOptions,
 * parses, and calls the chosen one. An exception from it becomes a message and a failing exit
 * code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/desktop/options.h"
#include "driver/commands/commands.h"

namespace quorvel {
namespace {

struct Command {
    const char* name;
    const char* description;
    /// Besides --size and --seed.
    void (*addOptions)(CLI::App& command, AutoplayOptions& options);
    void (*run)(const AutoplayOptions& options);
};

// A new row is all that a new subcommand needs, as run() loops over this table both to register
// and to dispatch. The lambdas must capture nothing, or they would not convert to the plain
// function pointers in Command.
constexpr std::initializer_list<Command> COMMANDS{
    {"chains", "Plays every chain with every model that can play it",
     [](CLI::App& command, AutoplayOptions& options) {
         command.add_option("--family", options.family, "Only this family's chains")
             ->check(CLI::IsMember({"switcher", "road"}));
         command.add_flag("--coin-booster", options.isCoinBoosted,
                          "Buys the coin booster for every chain, with one model of each family");
     },
     playChains},
    {"monkey", "Causes random touches and device events, checking the invariants",
     [](CLI::App& command, AutoplayOptions& options) {
         command.add_option("--events", options.events, "How many")
             ->check(CLI::PositiveNumber)
             ->capture_default_str();
     },
     releaseMonkey},
    {"career", "Plays from a new installation to a fully developed second yard",
     [](CLI::App&, AutoplayOptions&) {}, playCareer},
    {"gallery", "Writes a PNG of every screen, popup, map and stage",
     [](CLI::App& command, AutoplayOptions& options) {
         command.add_option("DIR", options.folder, "Where the pictures go")->required();
         command.add_option("--only", options.only, "Only the scenes whose names begin with this");
     },
     writeGallery},
};

int run(int argc, const char* const* argv) {
    AutoplayOptions options;
    std::string size = "1136x640";
    CLI::App program("Plays Quorvel by itself, with no window.");
    // Exactly one subcommand must be given. Falling through lets --size and --seed also stand
    // after its name; subcommands inherit that setting when they are added, so it has to be set
    // before the loop below.
    program.require_subcommand(1)->fallthrough();
    program.add_option("--size", size, "The window in pixels; the game keeps to the shapes that it has")
        ->type_name("WxH")
        ->capture_default_str();
    program.add_option("--seed", options.seed, "The same seed gives the same game")->capture_default_str();
    for (const Command& command : COMMANDS)
        command.addOptions(*program.add_subcommand(command.name, command.description), options);
    // Returns from run() by itself on a bad command line, and also after --help, so nothing below
    // happens then.
    CLI11_PARSE(program, argc, argv);

    try {
        options.window = parseScreenSize(size);
        for (const Command& command : COMMANDS) {
            if (program.got_subcommand(command.name)) command.run(options);
        }
    } catch (const std::exception& error) {
        // The size and seed are printed even when they were left at their defaults, so that the
        // same game can be played again.
        fmt::print(stderr, "{}\nIt happened with --size {} --seed {}\n", error.what(), size, options.seed);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
    return quorvel::run(argc, argv);
}
