/*
 * Tests the map widget itself: gestures, zoom, markers, place names and drawing, and below that
 * the painter and the decoder of the map data. Most tests open the state map in a fresh yard, make
 * a gesture, wait until the map has settled and measure where markers ended up. Positions are
 * compared in screen points, or in world units where the whole map has a width of 1. Several tests
 * repeat on screens of different shape, because the layout of the markers depends on it.
 */
#include <fstream>
#include <sstream>

#include "driver/map_steps.h"
#include "engine/runtime.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

// From 4:3 to a very wide screen. The size has to be set before the map is opened.
constexpr std::array SCREENS{Size{1024, 768}, Size{1136, 640}, Size{2400, 1080}};

class MapViewTest : public YardTest {
protected:
    MapView& openMap() {
        open({});
        return openStateMap(app);
    }

    // Looks the map up on each call and gives the marker's place on the stage, so values taken
    // before and after a gesture can be compared directly.
    static Point positionOf(std::string_view marker) {
        const MapView& map = HeadlessApp::get<MapView>();
        return map.localToGlobal(map.findMarker(marker)->position());
    }
};

TEST_F(MapViewTest, FollowsADragAndSlidesOnAfterAFlickWithoutTappingAnything) {
    MapView& map = openMap();
    const Point start = positionOf("Ohio");
    const Point onMarker = map.screenPositionOf(*map.findMarker("Ohio"));
    // The drag starts right on a marker, which must not count as a tap on it.
    app.drag(onMarker, onMarker + Point{120, 40});
    waitForMap(app);
    EXPECT_EQ(positionOf("Ohio"), (start + Point{120, 40}));
    EXPECT_FALSE(app.shows("Middletown Yard"));

    app.drag({300, 300}, {350, 300}, 5, true);
    waitForMap(app);
    // The hand moved 50 points, so a further 50 can only come from sliding on after the release.
    EXPECT_GT(positionOf("Ohio").x, start.x + 120 + 50 + 50);
}

TEST_F(MapViewTest, WheelAndPinchZoomAroundThePointUnderThem) {
    MapView& map = openMap();
    const Point ohio = positionOf("Ohio");
    app.stage().turnWheel(ohio, 2);
    app.tick();
    // After a single tick the zoom has to lie strictly between the start, 4.7, and the goal, 5.7.
    // Two notches of the wheel make one level.
    EXPECT_THAT(map.viewport().zoom, testing::AllOf(testing::Gt(4.7), testing::Lt(5.2))) << "it glides";
    waitForMap(app);
    EXPECT_DOUBLE_EQ(map.viewport().zoom, 5.7);
    EXPECT_LT((positionOf("Ohio") - ohio).length(), 3);

    // The fingers go from 200 points apart to 100 around the same middle. Half the distance is one
    // level down, from 5.7 to 4.7.
    app.press(ohio - Point{100, 0}, 1);
    app.press(ohio + Point{100, 0}, 2);
    app.moveTo(ohio - Point{50, 0}, 1);
    app.moveTo(ohio + Point{50, 0}, 2);
    app.tick();
    EXPECT_NEAR(map.viewport().zoom, 4.7, 1e-9);
    EXPECT_LT((positionOf("Ohio") - ohio).length(), 3);

    // Fingers that were cancelled take no part in the next gesture.
    app.stage().cancelTouches();
    touchMarker(app, "Ohio");
    EXPECT_TRUE(app.shows("Middletown Yard"));
}

TEST_F(MapViewTest, ATapTakesTheNearestMarkerAndOneInTheOpenClosesItsWindow) {
    MapView& map = openMap();
    const Point delaware = map.screenPositionOf(*map.findMarker("Delaware"));
    const Point maryland = map.screenPositionOf(*map.findMarker("Maryland"));
    // The point lies on the line between the two markers, 40 percent of the way from Delaware, so
    // Delaware is the nearer one. The next tap mirrors it.
    app.tapAt(delaware * 0.6 + maryland * 0.4);
    EXPECT_EQ(app.findAll("Edgemoor Yard").size(), 2U) << "in the window and in the panel";
    app.tapAt(delaware * 0.4 + maryland * 0.6);
    EXPECT_EQ(app.findAll("Penn Mary Yard").size(), 2U);

    // Empty map, away from the markers. The window closes, but the panel keeps the last choice.
    app.tapAt({750, 550});
    EXPECT_FALSE(app.shows("info-window"));
    EXPECT_TRUE(app.shows("Penn Mary Yard"));
}

TEST_F(MapViewTest, ShowsTheSameWidthOfLandOnEveryScreenAndNeverLeavesTheMap) {
    for (const Size screen : SCREENS) {
        app.screen = screen;
        MapView& map = openMap();
        // The world is 1 wide for 360 degrees, so the product is the visible width in degrees of
        // longitude.
        EXPECT_NEAR(map.viewport().worldArea().width * 360, 45.2, 0.1);

        // Zooms out as far as the map allows.
        app.stage().turnWheel(map.screenBounds().center(), -20);
        waitForMap(app);
        // Pulls far down and to the right, well past the edge, so that the view comes to rest in
        // the top left corner of the map.
        for (int drag = 0; drag < 3; ++drag) app.drag({10, 250}, {700, 600});
        const Point corner = map.viewport().worldArea().topLeft();
        EXPECT_LT((corner - projectToWorld(61, -147)).length(), 0.001);
    }
}

TEST_F(MapViewTest, NamesComeInWithZoomAndNeverCollide) {
    MapView& map = openMap();
    EXPECT_FALSE(app.shows("Beckley"));
    const Point home = positionOf("West Virginia");
    for (int step = 0; step < 7; ++step) {
        // Starts with the icons of the markers and grows by each name, so a name is checked
        // against the icons and all names before it.
        std::vector<Rect> taken;
        for (const MapMarker* marker : map.markers()) taken.push_back(marker->iconBounds());
        for (const TextField* name : app.findAll<TextField>()) {
            if (!name->isInside(app.get<PlaceNames>())) continue;
            const Rect box = name->boundsIn(map);
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.intersects(box); }))
                << name->text() << " at zoom " << map.viewport().zoom;
            taken.push_back(box);
        }
        // Guards against an empty result: without at least 21 names in view the loop above would
        // prove little.
        EXPECT_GT(taken.size(), map.markers().size() + 20);
        // Zooming around the home state keeps it in view through all seven steps.
        app.stage().turnWheel(home, 1);
        waitForMap(app);
    }
    EXPECT_TRUE(app.shows("Beckley"));
}

TEST_F(MapViewTest, YardsOfNeighbouringStatesStandApartYetNearTheirPlaces) {
    // How far a marker is drawn from the true place of its yard, in the map's own points.
    const auto offPlace = [](const MapView& map, const MapMarker& marker) {
        return (marker.position() - map.viewport().fromWorld().apply(marker.options.position)).length();
    };
    for (const Size screen : SCREENS) {
        app.screen = screen;
        const MapView& map = openMap();
        const std::vector<MapMarker*>& markers = map.markers();
        for (auto first = markers.begin(); first != markers.end(); ++first) {
            // Crowded markers are pushed apart, and these two limits hold each other in check: at
            // most 20 scaled points off the place, and at least 15 between any two.
            EXPECT_LT(offPlace(map, **first), scaleValue(20)) << (*first)->name;
            for (auto second = first + 1; second != markers.end(); ++second)
                EXPECT_GE(((*first)->position() - (*second)->position()).length(), scaleValue(15))
                    << (*first)->name << " and " << (*second)->name << " on " << screen.width;
        }
        // Spreading the markers must not swap neighbours: Kansas stays west of Missouri.
        EXPECT_LT(positionOf("Kansas").x, positionOf("Missouri").x);
    }

    // Four levels closer in there is room for all, so the markers return to their places.
    app.stage().turnWheel(positionOf("Kansas"), 8);
    const MapView& map = waitForMap(app);
    for (const MapMarker* marker : map.markers()) EXPECT_LT(offPlace(map, *marker), 1) << marker->name;
}

TEST_F(MapViewTest, DrawsEveryMarkerWholeAndTheOwnedYardsInFront) {
    const auto isOwned = [](const MapMarker& marker) { return marker.name == "New Hampshire"; };
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        app.screen = screen;
        open({}, [] { Saved::add_yard("Nashua Yard", "New Hampshire"); });
        const MapView& map = openStateMap(app);
        const Rect box = map.boundsUnder({});
        // A marker may be left out near the edge, where it would be cut, but not when its place is
        // more than 20 scaled points inside.
        const Rect wellInside = box.grown(-scaleValue(20));
        for (const MapMarker* marker : map.markers()) {
            const Rect icon = marker->iconBounds();
            const Point place = map.viewport().fromWorld().apply(marker->options.position);
            const bool isDrawn = marker->visible && icon.intersects(box);
            // For a marker that is not drawn both sides are false, so this demands wholeness only
            // of the drawn ones.
            EXPECT_EQ(isDrawn, isDrawn && icon.intersection(box) == icon)
                << marker->name << " is cut on " << screen.width;
            EXPECT_TRUE(isDrawn || !wellInside.contains(place))
                << marker->name << " is missing on " << screen.width;
        }

        const MapMarker& owned = *map.findMarker("New Hampshire");
        const Sprite& layer = *owned.parent();
        for (const MapMarker* other : map.markers()) {
            // The order in the layer matters only where icons overlap; a later child is drawn over
            // an earlier one.
            if (!isOwned(*other) && other->iconBounds().intersects(owned.iconBounds())) {
                EXPECT_GT(layer.indexOf(owned), layer.indexOf(*other))
                    << other->name << " on " << screen.width;
            }
        }
    }
}

TEST_F(MapViewTest, DrawsTheSameFrameWhileIdleAndFreesItsPicturesWhenClosed) {
    MapView& map = openMap();
    const auto compose = [&](DrawList& list) {
        // Clearing first makes each list hold exactly one frame, so the two can be compared as a
        // whole.
        list.clear(app.screen);
        map.draw(list, {});
    };
    DrawList before, after;
    compose(before);
    app.run(1);
    compose(after);
    EXPECT_TRUE(before == after);

    const auto tile =
        std::ranges::find_if(after.batches(), [](const Batch& batch) { return batch.key.page; });
    // Taken while the map is open. A weak pointer does not keep the page alive, so it expires once
    // the last owner has let go.
    const std::weak_ptr<TexturePage> page = tile->key.page->weak_from_this();
    closeMap(app);
    app.tick();
    EXPECT_TRUE(page.expired());
}

TEST(MapPainterTest, PutsWaterAndLandWhereTheyAre) {
    struct Spot {
        std::string_view name;
        double lat;
        double lng;
        bool isWater;
    };
    const auto painter = MapPainter::load(resourceDirectory() / "data/map", STREET_MAP);
    ASSERT_TRUE(painter);
    for (const Spot spot :
         {Spot{"Atlantic", 35, -70, true}, Spot{"Lake Michigan", 43.5, -87, true},
          Spot{"Great Salt Lake", 41.2, -112.6, true}, Spot{"Long Island", 40.8, -73, false},
          Spot{"Kansas", 38.4, -98.2, false}, Spot{"Ontario", 44, -80.3, false}}) {
        Viewport viewport{.zoom = 8};
        // One pixel grown by 20 on each side gives a picture of 41 by 41 with the place at (20,
        // 20), the pixel that is read below.
        viewport.pixels = Rect::at(projectToWorld(spot.lat, spot.lng) * viewport.scale(), {1, 1}).grown(20);
        EXPECT_EQ(painter->paint(viewport).at(20, 20) == toRgba(STREET_MAP.water, 1), spot.isWater)
            << spot.name;
    }
}

// Cuts, an extra byte and plain garbage all have to be refused. The intact file is decoded first,
// since otherwise a decoder that refuses everything would pass.
TEST(GeographyTest, RefusesAFileThatIsCutShortOrRunsOn) {
    std::ostringstream file;
    // Binary mode keeps the bytes as they are, without any conversion of line ends.
    file << std::ifstream(resourceDirectory() / "data/map/geography.bin", std::ios::binary).rdbuf();
    const std::string bytes = file.str();
    ASSERT_TRUE(Geography::decode(bytes));
    for (const std::string& damaged :
         {std::string(), bytes.substr(0, bytes.size() / 3), bytes.substr(0, bytes.size() - 1), bytes + "x",
          std::string(99, '\xFF')})
        EXPECT_FALSE(Geography::decode(damaged)) << damaged.size();
}

}  // namespace
}  // namespace quorvel
