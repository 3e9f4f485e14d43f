/*
 * Plays a short advertisement for the game itself, made from its own pictures. The constructor
 * builds the scene from back to front: ground, far scenery, trains, near scenery. Captions go on
 * top, outside the scene. From then on showMoment() alone sets everything that moves, purely from
 * the elapsed time, so any moment can be shown without those before it.
 */
#include "app/overlays/house_clip.h"

#include <fmt/format.h>

#include "app/overlays/enamel_plate.h"
#include "level/track_rows.h"
#include "train/locomotive_models.h"
#include "train/train.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

// The scene grows by this share over the whole clip, from 1 to 1.12.
constexpr double ZOOM = 0.12;
constexpr double BAR_HEIGHT = 76;

/// In design points, from the middle of the nearer track.
struct Scenery {
    std::string_view picture;
    double width = 0;
    Point foot;
};

// From back to front.
constexpr std::array FAR_SIDE{
    Scenery{"tree-3", 90, {-120, -400}},  Scenery{"tree-4", 90, {-210, -360}},
    Scenery{"tree-1", 100, {130, -260}},  Scenery{"tree-3", 90, {30, -200}},
    Scenery{"tree-1", 100, {-490, -170}}, Scenery{"tree-4", 90, {-410, -130}},
    Scenery{"tree-3", 90, {-530, -40}},   Scenery{"railyard-advanced-0", 280, {-230, -20}},
    Scenery{"tree-1", 100, {-450, 50}}};
// Kept apart from the far side because the trains are added between the two.
constexpr std::array NEAR_SIDE{Scenery{"tree-4", 90, {530, -50}}, Scenery{"tree-1", 100, {440, 30}},
                               Scenery{"tree-3", 90, {520, 110}}, Scenery{"tower-upgrade-2", 180, {280, 150}},
                               Scenery{"tree-4", 90, {430, 180}}, Scenery{"tree-1", 100, {90, 185}}};

constexpr std::array FREIGHT_CARS{CARRIAGE_CARGO_1, WOOD_CARRIAGE, CARRIAGE_CARGO_2, CARRIAGE_CARGO_3,
                                  CARRIAGE_CARGO_4};
constexpr std::array EXPRESS_CARS{SUPER_LINER, SUPER_LINER, SUPER_LINER};
constexpr std::array SLOGANS{"Build your rail yard.", "Drive real locomotives.", "Quorvel. All aboard!"};

void plant(Sprite& scene, Point origin, std::span<const Scenery> scenery) {
    for (const Scenery& item : scenery) {
        auto& picture = scene.add<Picture>(item.picture, item.width);
        // foot is the middle of the picture's lower edge, so a tree stands on its point whatever
        // its height.
        picture.alignCenterX(origin.x + scaleValue(item.foot.x));
        picture.alignBottom(origin.y + scaleValue(item.foot.y));
    }
}

}  // namespace

HouseClip::HouseClip(double seconds, std::function<void()> onClose) : Sprite("video"), _seconds(seconds) {
    sendToBack(add<Quad>(screenSize(), BLACK));
    _scene.setPosition(screenCenter());
    // With pivot and position on the same point, the scene zooms about the middle of the screen,
    // and its children can use screen coordinates.
    _scene.pivotX = _scene.x;
    _scene.pivotY = _scene.y;
    _scene.add<Ground>("TexturesCom_Grass0110_1_seamless_S", screenSize());
    auto& tracks = _scene.add<TrackRows>();
    // Both lots of scenery are placed from this point, so they keep their places beside the track
    // on any screen size.
    const Point origin = tracks.piece(Piece::middle_track).center();
    plant(_scene, origin, FAR_SIDE);

    const auto addRun = [&](std::string_view model, std::span<const CarriageKind> cars, int row, Piece from,
                            Piece to) {
        tracks.addRailwayTrack(row);
        auto& train = _scene.add<ATrain>(ownedModel(model));
        for (const CarriageKind car : cars) train.container.addCarriage(car);
        // The run only refers to the train, which the scene owns. Its two ends are worked out
        // once, and showMoment() moves the train between them.
        _runs.push_back({train, tracks.standingPoint(from, row), tracks.standingPoint(to, row)});
    };
    // The train added second is drawn over the first where they overlap.
    addRun(LOCO_ALCO_C415, FREIGHT_CARS, 1, Piece::right_track_1, Piece::left_track_2);
    addRun(LOCO_GE_P42_GENESIS, EXPRESS_CARS, 0, Piece::right_track_4, Piece::left_track_3);

    plant(_scene, origin, NEAR_SIDE);
    // Has to come before showMoment(), which writes to the slogan, countdown and progress bar made
    // there.
    addCaptions(std::move(onClose));
    showMoment(0);
}

void HouseClip::addCaptions(std::function<void()> onClose) {
    const Size bar{screenWidth(), scaleValue(BAR_HEIGHT)};
    const double margin = scaleValue(24);
    // Added to the clip and not to _scene, so the zoom leaves the bar alone.
    auto& caption = add<Sprite>();
    caption.y = screenHeight() - bar.height;
    caption.add<Quad>(bar, ENAMEL_NAVY);
    // Made at full width; showMoment() scales it down to the share that has passed.
    _progress = caption.add<Quad>(Size{bar.width, scaleValue(5)}, BRASS);
    _slogan = caption.add<TextField>("", TextStyle{.size = scaleValue(34)}, bar);
    _countdown = caption.add<TextField>(
        "", TextStyle{.size = scaleValue(20), .color = BRASS, .horizontal = Align::start}, bar);
    _countdown->x = margin;

    auto& close = caption.add<EnamelButton>("Close", scaledSize(120, 44), ENAMEL_BLUE, std::move(onClose));
    close.alignRight(bar.width - margin);
    close.alignCenterY(bar.height / 2);
}

void HouseClip::showMoment(double elapsedSeconds) {
    // elapsedSeconds has to stay from 0 to below _seconds. At a share of 1, SLOGANS.at(3) would
    // throw.
    const double share = elapsedSeconds / _seconds;
    _scene.setScale(1 + ZOOM * share);
    // A straight line at even speed, so a train with further to go moves faster.
    for (const Run& run : _runs) run.train.setPosition(run.from + (run.to - run.from) * share);
    // Each slogan gets a third of the time. In a clip of 30 seconds, second 12 is a share of 0.4,
    // and 0.4 * 3 = 1.2 picks the slogan at index 1.
    _slogan->setText(SLOGANS.at(static_cast<std::size_t>(share * SLOGANS.size())));
    // Rounded up, so the countdown does not reach 0 before the clip ends.
    _countdown->setText(fmt::format("Reward in {}", std::ceil(_seconds - elapsedSeconds)));
    _progress->scaleX = share;
}

}  // namespace quorvel
