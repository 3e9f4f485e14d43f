/*
 * Plays the chains of each family with its models and compares the game's bookkeeping with the
 * written-out figures. Every model gets a Round with an app and player of its own, while the
 * chains within a round share one saved game, so its mission counters grow from chain to chain.
 * The player's callbacks tie the stages to the till: entries are discarded when a stage starts and
 * checked when it is over. Any difference throws a DriverError, to which playRound adds the model
 * and the chain.
 */
#include <fmt/ranges.h>

#include "driver/commands/chain_figures.h"
#include "driver/commands/commands.h"
#include "driver/commands/payments.h"
#include "driver/player/player.h"
#include "model/shared_object_model.h"
#include "model/tables/states.h"
#include "widgets/counters.h"

namespace quorvel {
namespace {

using Saved = SharedObjectModel;

/// Road locomotives stand on the tracks from the fifth on.
constexpr int TRACKS_FOR_ROAD_LOCOMOTIVES = 5;
constexpr std::array STOPS{Stop::perfect, Stop::plain, Stop::missed};
/// What the yard asks for its coin booster.
constexpr int BOOSTER_STARS = 5;

template <class T>
void expect(std::string_view what, const T& actual, const T& expected) {
    if (actual != expected) throw DriverError(fmt::format("{}: {} instead of {}", what, actual, expected));
}

/// A counter shows its amount with thousands grouped.
int amountOn(std::string text) {
    // Without this, std::stoi would stop at the comma and read "1,234" as 1.
    std::erase(text, ',');
    return std::stoi(text);
}

// Names instead of enum values make a wrong course readable in the error message.
std::vector<std::string_view> namesOf(const std::vector<AppState>& states) {
    std::vector<std::string_view> names;
    for (const AppState state : states) names.push_back(toText(state));
    return names;
}

/// One locomotive's first round of its family's chains, with every hint still to come.
class Round {
public:
    Round(const AutoplayOptions& options, const FamilyFigures& family, const ModelFigures& figures)
        : _app(options.screen(), options.seed),
          _figures(figures),
          _locomotive(LocomotiveRecord::bought(figures.model)) {
        _app.arrangeReturningPlayer(false);
        _app.arrange([&] {
            if (!figures.state.empty()) moveTo(figures.state);
            // Taken after moveTo, so that the locomotive goes to the yard where the round is
            // played. The loop below reads the tracks again after each one added, and so relies on
            // this being a reference to the saved yard.
            const YardRecord& yard = Saved::get_current_yard();
            Saved::remove_locomotive(std::string(Saved::get_current_locomotive_id()));
            Saved::add_locomotive(_locomotive, yard.name);
            while (!isSwitcher() && yard.tracks < TRACKS_FOR_ROAD_LOCOMOTIVES) Saved::add_track(yard.name);
            // Enough for one booster per chain: 35 stars for the seven switcher chains, 25 for the
            // five road chains.
            if (options.isCoinBoosted)
                Saved::update_stars(BOOSTER_STARS * static_cast<int>(family.chains.size()));
        });
        _app.startAt(APP_STATE_RAILYARD);
        // Has to follow the arrangement, since the state of the current yard decides one of the
        // multipliers.
        _rules = PayRules::of(figures.model, Saved::get_current_yard().state, options.isCoinBoosted);
        _player.buysCoinBooster = options.isCoinBoosted;
        _player.crashesIn = family.crashStage;
        _till.emplace();
        // Taken and dropped, so that balance changes from before the stage, such as buying a
        // booster, are not held against it.
        _player.onMoment = [this](AppState, Moment moment) {
            if (moment == Moment::start) _till->takeEntries();
        };
        _player.afterStage = [this](AppState stage) { checkPayments(stage); };
    }

    void play(const ChainFigures& chain) {
        _player.service(_locomotive.id);
        // A copy, because the saved record changes while the chain is played.
        const LocomotiveRecord before = saved();
        // Every manner of stopping gets its turn.
        _player.stops = STOPS.at(_chainsPlayed % STOPS.size());
        // The manner of stopping was picked by the chains played before this one: the first is
        // played with perfect stops, the second with plain ones, the third with missed ones, and
        // the fourth with perfect ones again.
        const std::vector<AppState> course = _player.playChain(_locomotive.id);
        // Counted before the checks, as checkCounters expects the finished chain to be included.
        ++_chainsPlayed;

        expect("the course", namesOf(course), namesOf(chain.course));
        expect("fuel burnt", before.fuel - saved().fuel, chain.fuelBurnt);
        // One work is booked for each unit of fuel, so the same figure serves for both.
        expect("works done", saved().worksDone - before.worksDone, chain.fuelBurnt);
        expect("waiting earnings", saved().waitingEarnings, _figures.waitingEarnings);
        checkCounters(chain.course.front());
        checkStar();
        if (chain.achievement)
            expect("the achievement", _app.gameServices().isUnlocked(*chain.achievement), true);
        expect("missing assets", _app.missingAssets(), {});
    }

private:
    static void moveTo(std::string_view state) {
        const std::string yard(findState(state)->yard);
        Saved::add_yard(yard, state);
        Saved::hire_engineer(yard);
        Saved::set_current_yard(yard);
    }

    bool isSwitcher() const { return _locomotive.type == LOCO_TYPE_SWITCHER; }
    // Looks the record up on every call, so that comparisons see its present state.
    const LocomotiveRecord& saved() const { return *Saved::get_locomotive_by_id(_locomotive.id); }

    void checkPayments(AppState stage) {
        // The namespace is needed, because inside the class the bare name finds this member
        // function and hides the free one.
        quorvel::checkPayments(stage, _player.deeds, _rules, _till->takeEntries());
        expect("coins on the counter", amountOn(GOLD_COUNTER().text()), Saved::get_coins());
        expect("stars on the counter", amountOn(STARS_COUNTER().text()), Saved::get_stars());
    }

    void checkCounters(AppState chain) const {
        // The other family's counter must stay at 0, so a mission booked to the wrong family is
        // noticed.
        expect("switcher missions", Saved::get_successful_missions_count(), isSwitcher() ? _chainsPlayed : 0);
        expect("road missions", Saved::get_successful_roadswitcher_missions_count(),
               isSwitcher() ? 0 : _chainsPlayed);
        const AppState last = isSwitcher() ? Saved::get_last_played_mission_on_switcher()
                                           : Saved::get_last_played_mission_on_road_switcher();
        expect("the chain played last", toText(last), toText(chain));
    }

    void checkStar() {
        const int before = Saved::get_stars();
        // The type is spelled out because expect takes both values as the same T, and size() does
        // not give an int.
        expect("stars to collect", HeadlessApp::findAll("reward star").size(), std::size_t{1});
        _player.collectStars();
        expect("stars collected", Saved::get_stars() - before, 1);
    }

    // Has to stand before the player, which is built from it: members are initialised in the order
    // of their declaration.
    HeadlessApp _app;
    Player _player{_app};
    ModelFigures _figures;
    LocomotiveRecord _locomotive;
    PayRules _rules;
    std::optional<Till> _till;
    int _chainsPlayed = 0;
};

void playRound(const AutoplayOptions& options, const FamilyFigures& family, const ModelFigures& model) {
    Round round(options, family, model);
    for (const ChainFigures& chain : family.chains) {
        // Covers a single chain, so that the message can name it. Throwing again ends the round,
        // and the chains after it are not played.
        try {
            round.play(chain);
        } catch (const DriverError& error) {
            throw DriverError(fmt::format("{} in the chain of {}: {}", model.model,
                                          toText(chain.course.front()), error.what()));
        }
    }
    fmt::print("{}: {} chains\n", model.model, family.chains.size());
}

}  // namespace

void playChains(const AutoplayOptions& options) {
    for (const FamilyFigures* family : {&switcherFigures(), &roadFigures()}) {
        if (!options.family.empty() && options.family != family->name) continue;
        if (options.isCoinBoosted) {
            playRound(options, *family, family->boosted);
            continue;
        }
        for (const ModelFigures& model : family->models) playRound(options, *family, model);
    }
}

}  // namespace quorvel
