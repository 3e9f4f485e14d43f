/*
 * Checks that progress kept in real files outlives kills, damage, a full disk and missing
 * permissions. A Launch opens storage and store on the folder, and the static calls of Saved act
 * on the open store, so progress is changed and read while a Launch lives. A later Launch on the
 * same folder shows what reached the disk. The obstacles are objects too: they hinder writing or
 * reading when made and lift that when destroyed.
 */
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "model/saved_game_test.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/sqlite_storage.h"
#include "support/temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// One run of the game on a data folder.
struct Launch {
    explicit Launch(const fs::path& folder) : storage(folder) {}

    // Members are made in this order and destroyed in reverse. The store refers to the storage and
    // may already give a notice while it is being made, so storage and notices have to exist
    // before it.
    SqliteStorage storage;
    std::vector<ProgressNotice> notices;
    ProgressStore store{storage, [this](const ProgressNotice& notice) { notices.push_back(notice); }};
};

/// While it lives, the folder and its files have only these permissions, also for tests run as root.
class Restriction {
public:
    Restriction(fs::path folder, fs::perms filePermissions) : _folder(std::move(folder)) {
        // The modes are set before the user changes: afterwards the process would no longer own
        // the files, and chmod would fail.
        permit(fs::perms{0555}, filePermissions);
        if (_isRoot) std::ignore = seteuid(NOBODY);
    }
    ~Restriction() {
        // Only the effective user was changed, so root can be taken back, which has to happen
        // before the modes of root's files can be reset.
        if (_isRoot) std::ignore = seteuid(0);
        permit(fs::perms{0755}, fs::perms{0644});
    }

private:
    static constexpr uid_t NOBODY = 65534;

    void permit(fs::perms folder, fs::perms files) const {
        fs::permissions(_folder, folder);
        for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, files);
    }

    fs::path _folder;
    // Read before the constructor's body changes the user, and kept, because geteuid() would no
    // longer give 0 in the destructor.
    bool _isRoot = geteuid() == 0;
};

/// While it lives, no file can be written to.
class FullDisk {
public:
    FullDisk() {
        // A write past the size limit raises SIGXFSZ, which by default ends the process. Once that
        // is ignored, the write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // The hard limit stays as it was, so that even an unprivileged process may raise the soft
        // one again in the destructor.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class DataFolder : public testing::Test {
protected:
    // A Restriction must not also shut the way to the folder.
    DataFolder() { fs::permissions(home.path(), fs::perms{0755}); }

    void earn(int coins) const {
        const Launch launch(folder);
        Saved::update_coins(coins);
    }

    /// Leaves the coins in the log only.
    void earnAndGetKilled(int coins) const {
        if (fork() == 0) {
            const Launch launch(folder);
            Saved::update_coins(coins);
            // SIGKILL runs no destructor, so the store is not closed in order, and the child
            // cannot go on into the parent's test.
            raise(SIGKILL);
        }
        wait(nullptr);
    }

    /// Launches the game, and gives what the player finds.
    std::pair<int, std::vector<ProgressNotice>> coinsAndNotices() const {
        const Launch launch(folder);
        return {Saved::get_coins(), launch.notices};
    }

    const TempFolder home;
    const fs::path folder = home / "odd?% name";
    const fs::path file = folder / "GAME.sqlite";
};

TEST_F(DataFolder, TwoHundredKillsLoseNoCommittedChangeAndTearNone) {
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const std::atomic_ref committed(*static_cast<int*>(shared));
    SeededRandom chance(7);
    for (int round = 0; round < 200; ++round) {
        const int before = committed;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // The loop's step runs after the transaction in the body has ended, so the coins are
            // noted after their commit. A kill between the two leaves the store one ahead, for
            // example 8 coins with 7 noted, which is why a difference of 1 passes below.
            for (const Launch launch(folder);; committed = Saved::get_coins()) {
                const SaveTransaction action;
                Saved::update_coins(1);
                Saved::update_stars(-1);
                Saved::update_wood_count(BLUEFIELD, 1);
            }
        }
        // Every fourth kill may strike during the start, which writes the copy.
        while (round % 4 != 0 && committed == before) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(chance.integer(0, 4000)));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const Launch launch(folder);
        ASSERT_THAT(launch.notices, IsEmpty()) << "round " << round;
        const int coins = Saved::get_coins();
        ASSERT_THAT(coins - committed, testing::AnyOf(0, 1)) << "round " << round;
        ASSERT_EQ(Saved::get_stars(), -coins);
        ASSERT_EQ(Saved::get_woods(BLUEFIELD), coins);
        // Without this, an unnoted commit would be carried over: with 7 still noted for 8 coins,
        // another one in the next round would make the difference 2.
        committed = coins;
    }
    munmap(shared, sizeof(int));
}

TEST_F(DataFolder, ADamagedStoreIsKeptAsItIsAndTheLastGoodStartComesBack) {
    earn(100);
    // This second start makes its copy while the store holds 100, so 100 and not 101 comes back
    // after the damage.
    earn(1);
    const std::string sound = home.read(file);
    constexpr std::size_t PAGE = 4096;
    const std::string damages[]{"", "This is no database at all.", sound.substr(0, PAGE + 100),
                                std::string(sound).replace(PAGE, 64, 64, '\xff')};
    int number = 0;
    for (const std::string& damaged : damages) {
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_THAT(coinsAndNotices(), Pair(100, ElementsAre(PROGRESS_RESTORED)));
        const fs::path aside = folder / fmt::format("damaged-{}", ++number) / "GAME.sqlite";
        EXPECT_TRUE(fs::exists(aside) && home.read(aside) == damaged);
        EXPECT_THAT(coinsAndNotices(), Pair(100, IsEmpty()));
    }

    for (const fs::path& each : {file, folder / "GAME.last-good.sqlite"})
        std::ofstream(each) << "Nor is this.";
    EXPECT_THAT(coinsAndNotices(), Pair(0, ElementsAre(PROGRESS_STARTED_ANEW)));
}

TEST_F(DataFolder, WhileNothingCanBeWrittenTheGameIsLoadedToldOnceAndSavedLater) {
    const std::function<std::shared_ptr<void>()> obstacles[]{
        // A shared_ptr to void still destroys the object as the type it was made with, so reset()
        // lifts either obstacle.
        [] { return std::make_shared<FullDisk>(); },
        [this] { return std::make_shared<Restriction>(folder, fs::perms{0444}); }};
    for (const auto& obstruct : obstacles) {
        for (const bool wasKilled : {false, true}) {
            fs::remove_all(folder);
            wasKilled ? earnAndGetKilled(100) : earn(100);
            {
                auto obstacle = obstruct();
                const Launch launch(folder);
                Saved::update_coins(10);
                obstacle.reset();
                // The first change after the obstacle is gone also saves the 10 coins that could
                // not be written before, hence 110 at the next start.
                Saved::update_stars(1);
                EXPECT_THAT(launch.notices, ElementsAre(PROGRESS_NOT_SAVED));
            }
            EXPECT_THAT(coinsAndNotices(), Pair(110, IsEmpty()));
        }
    }
}

TEST_F(DataFolder, ADamagedStoreThatCannotBeSetAsideIsNotOverwritten) {
    earn(100);
    earn(1);
    std::ofstream(file) << "Damaged";
    auto fullDisk = std::make_unique<FullDisk>();
    const Launch launch(folder);
    Saved::update_coins(10);
    fullDisk.reset();
    EXPECT_EQ(home.read(file), "Damaged");
    EXPECT_THAT(launch.notices, ElementsAre(PROGRESS_RESTORED, PROGRESS_NOT_SAVED));

    Saved::update_coins(10);
    EXPECT_EQ(home.read(folder / "damaged-1/GAME.sqlite"), "Damaged");
}

TEST_F(DataFolder, AStoreThatMayNotBeReadIsLeftAlone) {
    earn(100);
    {
        auto restriction = std::make_unique<Restriction>(folder, fs::perms::none);
        const Launch launch(folder);
        restriction.reset();
        // Access is back, but this run began without being able to read the store and does not
        // write to it later either, so the next start finds 100 and not 101.
        Saved::update_coins(1);
        EXPECT_THAT(launch.notices, ElementsAre(PROGRESS_INACCESSIBLE));
    }
    EXPECT_THAT(coinsAndNotices(), Pair(100, IsEmpty()));
}

TEST_F(DataFolder, TakesOneGameAtATime) {
    std::optional<DataFolderLock> first(folder);
    EXPECT_FALSE(first->isHeldByAnother());
    EXPECT_TRUE(DataFolderLock(folder).isHeldByAnother());
    first.reset();
    EXPECT_FALSE(DataFolderLock(folder).isHeldByAnother());
}

}  // namespace
}  // namespace quorvel
