#include "driver/monkey/invariants.h"

#include <fmt/ranges.h>

#include "driver/saved_rows.h"
#include "engine/core/format.h"
#include "widgets/counters.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

/// A little over the most that runs of 10,000 events reach, so that a leak which doubles what a level holds
/// is caught. Their highest peaks come from bursts of flying coins, which the pool of 500 bounds: each coin
/// is two objects and an animation, and one in five plays a sound.
constexpr Census MOST_IN_A_LEVEL{.objects = 1250, .animations = 550, .sounds = 120};
/// The main menu is always the same, so whatever a level leaves behind shows there soonest.
constexpr Census MOST_ON_THE_MAIN_MENU{.objects = 200, .animations = 30, .sounds = MOST_IN_A_LEVEL.sounds};
/// A stage is hidden for the few ticks in which its atlas loads, and many events take no time.
constexpr int MOST_CHECKS_WHILE_LOADING = 20;

void require(bool holds, std::string_view otherwise) {
    if (!holds) throw DriverError(std::string(otherwise));
}

struct Tree {
    std::size_t objects = 0;
    std::vector<const Sprite*> screens;

    void visit(const DisplayObject& object) {
        ++objects;
        if (object.isDead() || !std::isfinite(object.x + object.y + object.scaleX + object.scaleY +
                                              object.rotation + object.alpha))
            throw DriverError(fmt::format("a {} in the tree is dead, or nowhere", typeid(object).name()));
        const auto* sprite = dynamic_cast<const Sprite*>(&object);
        if (!sprite) return;
        if (sprite->name == "screen") screens.push_back(sprite);
        for (const auto& child : sprite->children()) visit(*child);
    }
};

void checkLevel(const ALevel& level) {
    require(MAIN_JUGGLER().isOnClock() != (level.menu.isOpen() || level.isFailed()),
            "the level must stand still exactly while its menu is open or it has failed");
    const auto* yard = dynamic_cast<const RailYard*>(&level);
    if (!yard) return;
    for (const LocomotiveRecord& locomotive : currentYard().locomotives)
        require(yard->fleet.find(locomotive.id), "a saved locomotive is not in the yard");
}

void checkNoLoops(const SoundRecorder& sounds) {
    for (const SoundRecorder::Sound& sound : sounds.playing()) {
        if (sound.options.loops > 1)
            throw DriverError(fmt::format("\"{}\" plays on after its level", sound.name));
    }
}

void checkCounters() {
    require(GOLD_COUNTER().text() == formatGrouped(Saved::get_coins()), "the coin counter is wrong");
    require(STARS_COUNTER().text() == formatGrouped(Saved::get_stars()), "the star counter is wrong");
}

void checkYard(const YardRecord& yard) {
    const auto switchers = std::ranges::count_if(yard.locomotives, isSwitcher);
    const auto others = std::ssize(yard.locomotives) - switchers;
    require(switchers <= std::min(yard.tracks, TRACKS_PER_LEVEL) &&
                others <= std::clamp(yard.tracks - TRACKS_PER_LEVEL, 0, TRACKS_PER_LEVEL),
            "a yard has more locomotives than tracks for them");
    require(std::ranges::count(yard.locomotives, false, &LocomotiveRecord::isInYard) <= yard.engineers,
            "a yard has more locomotives at work than engineers");
}

}  // namespace

void Invariants::check() {
    checkSavedProgress();
    if (const auto missing = _app.missingAssets(); !missing.empty())
        throw DriverError(fmt::format("assets are missing: {}", missing));
    if (!_app.isReady()) return;

    Tree tree;
    tree.visit(HeadlessApp::stage());
    checkScreen(tree.screens);
    const auto* level = dynamic_cast<const ALevel*>(tree.screens.front()->children().front().get());
    if (level && level->visible) checkLevel(*level);
    if (!level) checkNoLoops(_app.sounds);
    checkCounters();
    checkGrowth({tree.objects, frameClock().size() + MAIN_JUGGLER().size(), _app.sounds.playing().size()});
}

void Invariants::checkSavedProgress() {
    require(_app.storage.setAsideStores.empty(), "the game found its own saved progress damaged");
    require(Saved::get_stars() >= 0, "more stars were spent than there were");
    for (const YardRecord& yard : Saved::get_yards_collection()) checkYard(yard);

    // While the disk is full, and until the next write, the game is rightly ahead of its store.
    if (_app.storage.failsWrites || _app.storage.rows == _validRows) return;
    require(readsBackAs(_app.storage.rows, ProgressStore::getInstance().progress()),
            "the store does not hold the progress that the game has");
    _validRows = _app.storage.rows;
}

void Invariants::checkScreen(const std::vector<const Sprite*>& screens) {
    require(screens.size() == 1 && screens.front()->numChildren() == 1, "there is not exactly one screen");
    _checksWhileHidden = screens.front()->children().front()->isOnShow() ? 0 : _checksWhileHidden + 1;
    require(_checksWhileHidden <= MOST_CHECKS_WHILE_LOADING, "the screen stays hidden");
}

void Invariants::checkGrowth(const Census& census) {
    const Census& most = _app.state() == APP_STATE_MAIN_MENU ? MOST_ON_THE_MAIN_MENU : MOST_IN_A_LEVEL;
    for (const auto count : {&Census::objects, &Census::animations, &Census::sounds}) {
        _peak.*count = std::max(_peak.*count, census.*count);
        if (census.*count <= most.*count) continue;
        throw DriverError(fmt::format("something piles up: {} display objects, {} animations, {} sounds",
                                      census.objects, census.animations, census.sounds));
    }
}

}  // namespace quorvel
