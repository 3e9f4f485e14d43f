// The input is the backend's answer to every request: the index, the configuration and each yard. Whatever it
// holds, the entities stay within their ranges and no request leaves the backend's folder.

#include <cmath>
#include <filesystem>

#include "fuzz/fuzz_target.h"
#include "model/remote/entities.h"
#include "platform/desktop/static_backend.h"
#include "platform/web_address.h"

namespace quorvel {
namespace {

// The query's limit, and the most ids that may come back.
constexpr int MAX_YARDS = 50;

// Gives the same bytes for each request and calls done before fetch returns. It keeps views, so
// the strings behind base and answer must outlive it.
class OneAnswer final : public Transport {
public:
    OneAnswer(std::string_view base, std::string_view answer) : _base(base), _answer(answer) {}

    void fetch(Request request, Backend::OnBytes done) override {
        // Folds "." and ".." by text alone, without touching the disk: "/backend/Yards/../../x"
        // becomes "/x".
        const std::string path = std::filesystem::path(request.location.c_str()).lexically_normal();
        // A file's path must already be in its normal form, since testing the start alone would
        // let "/backend/../x" through. A web address is exempt from both conditions.
        require(isWebAddress(request.location) || (path == request.location && path.starts_with(_base)),
                "a request for a file stays under the base");
        done(std::string(_answer));
    }

private:
    std::string_view _base;
    std::string_view _answer;
};

template <class Place>
void checkPlace(const Place& place) {
    // A NaN fails this too, since its comparisons are false.
    require(std::abs(place.lat) <= 90 && std::abs(place.lng) <= 180, "a place is on the globe");
}

void checkDuration(double ms) {
    require(ms >= 0 && ms <= 365 * MS_PER_DAY, "nothing takes less than no time, or more than a year");
}

void checkYard(const RailYardConfiguration& yard) {
    require(!yard.state.empty() && !yard.location.empty(), "a yard has a state and a name");
    require(yard.price >= 0 && yard.multiplier >= 0, "buying a yard pays nothing out");
    checkPlace(yard);
    for (const auto type :
         {LOCO_TYPE_SWITCHER, LOCO_TYPE_ROAD_SWITCHER, LOCO_TYPE_PASSENGER, LOCO_TYPE_STEAM}) {
        require(yard.zoomFor(type) >= 0 && yard.zoomFor(type) <= 22, "a zoom is one that maps have");
        for (const DestinationEntry& destination : yard.destinationsFor(type)) {
            require(!destination.name.empty(), "a destination has a name");
            require(destination.award_coins >= 0 && destination.req_stars >= 0, "no amount is negative");
            checkPlace(destination);
            checkDuration(destination.time);
        }
    }
}

void checkConfiguration(const Configuration& config) {
    for (const double ms :
         {config.main_building_upgrade_time_level_2, config.main_building_upgrade_time_level_3,
          config.north_tower_upgrade_time_level_2, config.north_tower_upgrade_time_level_3,
          config.south_tower_upgrade_time_level_2, config.south_tower_upgrade_time_level_3})
        checkDuration(ms);
}

void askForEverything(const std::string& base, std::string_view answer) {
    // Declared before the backend, so that it is destroyed after it.
    Mailbox gameThread;
    OneAnswer transport(base, answer);
    StaticBackend backend(base, transport, gameThread);
    int unanswered = 0;
    // Counts a request as it is made, and the callback it returns counts it off. A missing answer
    // leaves the count above zero and a second one takes it below.
    const auto expectAnswer = [&] {
        ++unanswered;
        return [&](const std::optional<std::string>&) { --unanswered; };
    };

    backend.query("Yards", 0, MAX_YARDS, [&](const std::optional<std::vector<std::string>>& ids) {
        if (!ids) return;
        require(std::ssize(*ids) <= MAX_YARDS, "a query keeps to its limit");
        for (const std::string& id : *ids) backend.load("Yards", id, expectAnswer());
    });
    // The photo's name comes from the input as well, so it too must give a request that fetch
    // accepts.
    if (const auto config = parseConfiguration(answer))
        backend.download(config->credits_photo, expectAnswer());
    // Delivered before the count is read, or an answer still waiting here would look like a
    // missing one.
    gameThread.deliver();
    require(unanswered == 0, "every request is answered once");
}

}  // namespace

void fuzz(std::string_view input) {
    if (const auto config = parseConfiguration(input)) checkConfiguration(*config);
    if (const auto yard = parseRailYardConfiguration(input)) checkYard(*yard);
    // One base is a folder and the other a web address, the two cases that fetch tells apart.
    for (const char* base : {"/backend/", "https://example.com/backend/"}) askForEverything(base, input);
}

}  // namespace quorvel
