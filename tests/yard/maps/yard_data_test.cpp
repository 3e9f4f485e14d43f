/*
 * Checks the data of every yard against the rules of the game instead of against fixed values. One
 * loop makes each yard current in turn and buys the cheapest locomotive of each service, and a
 * test passes it a check for the list of destinations that belongs to that pair. The saved records
 * are shared by all rounds, so whatever a check changes beyond the locomotives it has to undo
 * itself.
 */
#include <set>

#include "model/earnings.h"
#include "model/tables/states.h"
#include "yard/maps/map_screen.h"
#include "yard/maps/timed_work.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

// One kind of work, given by its cheapest locomotive and the limits its destinations must keep.
struct Service {
    std::string_view cheapestModel;
    /// Of a whole tank.
    int fuelCharge = 0;
    double farthestKm = 0;
};
constexpr std::array SERVICES{Service{LOCO_EMD_GP38, 100, 150},
                              Service{LOCO_BALDWIN_SHARKNOSE_RF_16, 1000, 400},
                              Service{LOCO_GE_P42_GENESIS, 700, 400}, Service{LOCO_BIG_BOY, 0, 2000}};

// The model has to be in the table of locomotives, because the result of the search is used
// without a test.
LocomotiveType typeOf(const Service& service) {
    return findLocomotiveModel(service.cheapestModel)->type;
}

// Distance between two points of the Mercator world, where the equator has length 1 and lies at y
// = 0.5. The projection stretches lengths by cosh of the scaled y, so the result is divided by it:
// at 60 degrees the factor is 2, and 0.001 is about 20 km instead of 40. It uses the latitude of
// the first point alone, which suits short distances.
double distanceKm(Point a, Point b) {
    constexpr double EQUATOR_KM = 40075;
    return (a - b).length() * EQUATOR_KM / std::cosh((0.5 - a.y) * 2 * std::numbers::pi);
}

/// The yards as the game loads them from the bundled backend.
class YardData : public YardTest {
protected:
    YardData() { open({}); }

    /// Each yard is current while it is checked, new but for the cheapest locomotive of the service.
    void forEachList(const std::function<void(const RailYardConfiguration&, const Service&)>& check) {
        // The starting locomotive would otherwise count in the first round.
        Saved::remove_locomotive(std::string(locomotive().id));
        for (const RailYardConfiguration& offer : model().rail_yards_collection) {
            Saved::add_yard(offer.location, offer.state);
            Saved::set_current_yard(offer.location);
            for (const Service& service : SERVICES) {
                // Names the state and the model in each failure inside the check.
                SCOPED_TRACE(fmt::format("{} with {}", offer.state, service.cheapestModel));
                buy(service.cheapestModel);
                check(offer, service);
                // Also removes what the check itself has bought, so the next service starts with
                // an empty yard.
                while (!currentYard().locomotives.empty())
                    Saved::remove_locomotive(std::string(locomotive().id));
            }
        }
    }

    static void buy(std::string_view model) {
        Saved::add_locomotive(LocomotiveRecord::bought(model), currentYard().name);
    }
};

TEST_F(YardData, OffersEveryStateOfTheTableOnItsTerms) {
    const auto& offers = model().rail_yards_collection;
    ASSERT_EQ(offers.size(), STATES.size());
    // With equal sizes and each row found, no offer is left over as long as the names in the table
    // differ.
    for (const StateTableRow& row : STATES) {
        const auto offer = std::ranges::find(offers, row.name, &RailYardConfiguration::state);
        ASSERT_NE(offer, offers.end()) << row.name;
        EXPECT_EQ(std::tie(offer->location, offer->price, offer->multiplier),
                  std::tie(row.yard, row.yardPrice, row.multiplier));
        EXPECT_NE(offer->lat, row.lat) << row.name << " has no site of its own";
    }
}

TEST_F(YardData, DestinationsAreTownsOfTheMapAndAllInView) {
    const auto painter = MapPainter::load(yard().maps.folder, STREET_MAP);
    ASSERT_TRUE(painter);
    // A multimap, since towns in different states can share a name. One of them has to lie within
    // a kilometre of the destination.
    std::multimap<std::string_view, Point> towns;
    for (const Place& place : painter->geography().places) towns.emplace(place.name, place.position);

    // On a 21:9 screen, with room for a pin above its place and for its name below.
    constexpr Size VIEW{1136 - MapScreen::PANEL_WIDTH, 479 - MapScreen::TITLE_HEIGHT};
    const Rect inView = Rect::at({}, VIEW).grown(-36);

    forEachList([&](const RailYardConfiguration& offer, const Service& service) {
        const Point home = projectToWorld(offer.lat, offer.lng);
        MapCamera camera(VIEW, 1, {home, offer.zoomFor(typeOf(service))}, STREET_MAP.maxZoom);
        // Near the border of the map the view is pushed back inside, so home is not always in the
        // middle. The destinations are tested against that view.
        camera.confineTo(painter->geography().extent);
        std::set<std::string> names;
        for (const DestinationEntry& entry : offer.destinationsFor(typeOf(service))) {
            const Point place = projectToWorld(entry.lat, entry.lng);
            const auto [first, last] = towns.equal_range(entry.name);
            EXPECT_TRUE(std::any_of(first, last, [&](const auto& town) {
                return distanceKm(town.second, place) < 1;
            })) << entry.name;
            EXPECT_TRUE(inView.contains(camera.viewport().fromWorld().apply(place))) << entry.name;
            EXPECT_LT(distanceKm(home, place), service.farthestKm) << entry.name;
            // Inserting fails for a name that is already in the list.
            EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        }
        EXPECT_GE(names.size(), 6U);
    });
}

TEST_F(YardData, WorksPayMoreTheMoreTheyAskAndAlwaysMoreThanTheirFuel) {
    std::set<double> times;
    forEachList([&](const RailYardConfiguration& offer, const Service& service) {
        Earnings earnings;
        // Uses the cheapest locomotive in a new yard, so the comparison with the fuel is made for
        // the lowest pay.
        earnings.calculateMultipliers(locomotive().id);
        const auto& entries = offer.destinationsFor(typeOf(service));
        for (const DestinationEntry& entry : entries) {
            times.insert(entry.time);
            EXPECT_GT(TimedWork::to(entry, earnings).coins, service.fuelCharge) << entry.name;
            for (const DestinationEntry& other : entries) {
                // Asking more in any one respect demands a higher award. Two destinations that
                // each ask more than the other in a different respect cannot both satisfy this, so
                // time, score and stars must rise together.
                if (entry.time > other.time || entry.req_yard_score > other.req_yard_score ||
                    entry.req_stars > other.req_stars) {
                    EXPECT_GT(entry.award_coins, other.award_coins) << entry.name << " and " << other.name;
                }
            }
        }
    });
    // The shortest and the longest work over all yards and services, which the set keeps at its
    // two ends.
    EXPECT_EQ(*times.begin(), 4 * MS_PER_MINUTE);
    EXPECT_EQ(*times.rbegin(), 8 * MS_PER_HOUR);
}

TEST_F(YardData, ANewYardHasTwoWorksOpenAndAFullOneOfTheCheapestEnginesHasAll) {
    forEachList([&](const RailYardConfiguration& offer, const Service& service) {
        const auto& entries = offer.destinationsFor(typeOf(service));
        // Reads the stars and the yard score at the moment of the call, so the same test gives a
        // different answer after the purchases below.
        const auto isOpen = [](const DestinationEntry& entry) {
            return TimedWork::to(entry, {}).isUnlocked();
        };
        EXPECT_GE(std::ranges::count_if(entries, isOpen), 2);

        while (countOfKind(true) < TRACKS_PER_LEVEL) buy(LOCO_EMD_GP38);
        while (countOfKind(false) < TRACKS_PER_LEVEL) buy(LOCO_BALDWIN_SHARKNOSE_RF_16);
        // The yard now has a full level of both kinds; with 5 stars added, no requirement may
        // remain unmet.
        Saved::update_stars(5);
        EXPECT_TRUE(std::ranges::all_of(entries, isOpen));
        // Takes the stars back, as the next list has to start from a new yard again.
        Saved::update_stars(-5);
    });
}

}  // namespace
}  // namespace quorvel
