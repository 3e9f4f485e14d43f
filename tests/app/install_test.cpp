/*
 * Installs the built program into a temporary folder and checks the result as a desktop system
 * would use it. The desktop entry and the metadata go through their own validators, the documents
 * must name the installed paths, and each built resource must have its copy. Last, the installed
 * game is started on a private desktop and has to show its window and end cleanly when told to.
 * Everything after the first command reads what that command has installed.
 */
#include <gmock/gmock.h>

#include "support/private_desktop.h"
#include "support/program_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void expectSuccess(std::vector<std::string> command) {
    ChildProcess process(std::move(command));
    EXPECT_EQ(process.wait(), 0) << process.output() << process.errors();
}

TEST(Installation, IsCompleteAndRunsFromAnyFolder) {
    const TempFolder prefix;
    // "Unspecified" is the name CMake gives to install rules without a component, so rules that
    // name another component are left out.
    expectSuccess(
        {"cmake", "--install", programFolder(), "--prefix", prefix.path(), "--component", "Unspecified"});
    const fs::path program = prefix / "games/quorvel";
    expectSuccess({"desktop-file-validate", prefix / "share/applications/quorvel.desktop"});
    // The line breaks on both sides make the whole line match: the full installed path with no
    // arguments after it.
    EXPECT_THAT(prefix.read("share/applications/quorvel.desktop"),
                HasSubstr("\nExec=" + program.string() + "\n"));
    expectSuccess({"appstreamcli", "validate", "--no-net",
                   prefix / "share/metainfo/games.quorvel.Quorvel.metainfo.xml"});
    for (const char* installed : {"games/quorvel-notifier", "share/icons/hicolor/512x512/apps/quorvel.png",
                                  "share/man/man6/quorvel.6.gz", "share/man/man6/quorvel-notifier.6.gz",
                                  "share/doc/quorvel/copyright", "share/doc/quorvel/changelog.gz"}) {
        EXPECT_TRUE(fs::exists(prefix / installed)) << installed;
    }
    // The player's README and the manual name the folders as installed.
    EXPECT_THAT(prefix.read("share/doc/quorvel/README.md"), HasSubstr(program.string() + " [--size"));
    EXPECT_THAT(outputOf({"zcat", prefix / "share/man/man6/quorvel.6.gz"}),
                HasSubstr((prefix / "share/games/quorvel/data/settings.json").string()));
    const fs::path resources = programFolder() / "share/quorvel";
    // Links to folders are followed so that files behind them are compared too. For example,
    // data/settings.json under the resources must be found as
    // share/games/quorvel/data/settings.json under the prefix.
    for (const fs::path& built :
         fs::recursive_directory_iterator(resources, fs::directory_options::follow_directory_symlink)) {
        const fs::path installed = prefix / "share/games/quorvel" / built.lexically_relative(resources);
        // exists() follows links, so a link back into the build folder would pass it; the second
        // condition demands a real copy.
        EXPECT_TRUE(fs::exists(installed) && !fs::is_symlink(installed)) << installed;
    }

    const PrivateDesktop desktop;
    const ScopedVariable silence("SDL_AUDIODRIVER", "dummy");
    // Starting in the root folder makes a resource path relative to the working folder fail. The
    // progress goes into the temporary folder, away from the user's own.
    ChildProcess game({"env", "--chdir=/", program, "--data-dir", prefix / "progress"});
    // The wait also stops when the game has ended, so an early exit is reported by the next check
    // and not by a timeout.
    EXPECT_TRUE(eventually([&] {
        return game.hasEnded() ||
               !outputOf({"xdotool", "search", "--onlyvisible", "--name", "^Quorvel$"}).empty();
    }));
    EXPECT_FALSE(game.hasEnded());
    game.terminate();
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

}  // namespace
}  // namespace quorvel
