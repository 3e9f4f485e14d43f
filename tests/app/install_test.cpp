#include <gmock/gmock.h>

#include "support/private_desktop.h"
#include "support/program_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

void expectSuccess(std::vector<std::string> command) {
    ChildProcess process(std::move(command));
    EXPECT_EQ(process.wait(), 0) << process.output() << process.errors();
}

TEST(Installation, IsCompleteAndRunsFromAnyFolder) {
    const TempFolder prefix;
    expectSuccess(
        {"cmake", "--install", programFolder(), "--prefix", prefix.path(), "--component", "Unspecified"});
    expectSuccess({"desktop-file-validate", prefix / "share/applications/quorvel.desktop"});
    expectSuccess({"appstreamcli", "validate", "--no-net",
                   prefix / "share/metainfo/games.quorvel.Quorvel.metainfo.xml"});
    EXPECT_TRUE(fs::exists(prefix / "bin/quorvel-notifier"));
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/512x512/apps/quorvel.png"));
    for (const fs::path& built : fs::recursive_directory_iterator(
             programFolder() / "share", fs::directory_options::follow_directory_symlink)) {
        const fs::path installed = prefix / built.lexically_relative(programFolder());
        EXPECT_TRUE(fs::exists(installed) && !fs::is_symlink(installed)) << installed;
    }

    const PrivateDesktop desktop;
    const ScopedVariable silence("SDL_AUDIODRIVER", "dummy");
    ChildProcess game({"env", "--chdir=/", prefix / "bin/quorvel", "--data-dir", prefix / "progress"});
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
