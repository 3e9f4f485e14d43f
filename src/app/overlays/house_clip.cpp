#include "app/overlays/house_clip.h"

#include <fmt/format.h>

#include "app/overlays/enamel_plate.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

// Lengths are design points, from the middle of the screen.
constexpr Point RAIL_STEP{183, -105};
constexpr int RAILS_EACH_WAY = 5;
constexpr Point FREIGHT_TRACK{-40, -30};
constexpr Point EXPRESS_TRACK{40, 30};
/// How many rail lengths each train covers.
constexpr double FREIGHT_RUN = 4.6;
constexpr double EXPRESS_RUN = 8;
/// From a point on the middle of a track down to the bottom left corner of a vehicle that stands there.
constexpr double VEHICLE_FOOT = 15;
/// The share of a vehicle's picture that the next one in the train overlaps.
constexpr double COUPLING_OVERLAP = 17;
constexpr double ZOOM = 0.12;
constexpr double BAR_HEIGHT = 76;

struct Placed {
    std::string_view picture;
    double width = 0;
    Point foot;
};

constexpr std::array FREIGHT{Placed{"alco-c415", 115}, Placed{"cargo-1", 110}, Placed{"cargo-2", 110},
                             Placed{"cargo-6", 110},   Placed{"cargo-3", 110}, Placed{"cargo-4", 110}};
constexpr std::array EXPRESS{Placed{"ge-p42-genesis", 150}, Placed{"Amtrak-superliner", 150},
                             Placed{"Amtrak-superliner", 150}, Placed{"Amtrak-superliner", 150}};

// From back to front.
constexpr std::array FAR_SIDE{
    Placed{"tree-3", 90, {-20, -190}},  Placed{"tree-1", 100, {-470, -130}},
    Placed{"tree-4", 90, {-390, -100}}, Placed{"railyard-advanced-0", 280, {-220, -10}},
    Placed{"tree-3", 90, {-520, -20}},  Placed{"tree-1", 100, {-440, 50}}};
constexpr std::array NEAR_SIDE{Placed{"tree-4", 90, {520, 10}},  Placed{"tree-1", 100, {430, 90}},
                               Placed{"tree-3", 90, {510, 170}}, Placed{"tower-upgrade-2", 180, {260, 230}},
                               Placed{"tree-4", 90, {410, 260}}, Placed{"tree-1", 100, {70, 320}}};

constexpr std::array SLOGANS{"Build your rail yard.", "Drive real locomotives.", "Quorvel. All aboard!"};

void plant(Sprite& scene, std::span<const Placed> scenery) {
    for (const Placed& placed : scenery) {
        auto& picture = scene.add<Picture>(placed.picture, placed.width);
        picture.alignCenterX(scaleValue(placed.foot.x));
        picture.alignBottom(scaleValue(placed.foot.y));
    }
}

/// Gives the train, whose nose is at the given point of its track while its position is zero.
Sprite& layTrackWithTrain(Sprite& scene, Point through, std::span<const Placed> vehicles) {
    for (int i = -RAILS_EACH_WAY; i <= RAILS_EACH_WAY; ++i) {
        scene.add<Picture>("rails", 200).centerOn(scaleValue(through + RAIL_STEP * i));
    }
    auto& train = scene.add<Sprite>();
    Point coupling = through;
    for (const Placed& vehicle : vehicles) {
        auto& picture = train.add<Picture>(vehicle.picture, vehicle.width);
        picture.alignLeft(scaleValue(coupling.x));
        picture.alignBottom(scaleValue(coupling.y + VEHICLE_FOOT));
        train.sendToBack(picture);
        coupling = coupling + RAIL_STEP * ((vehicle.width - COUPLING_OVERLAP) / RAIL_STEP.x);
    }
    return train;
}

}  // namespace

HouseClip::HouseClip(double seconds, std::function<void()> onClose) : Sprite("video"), _seconds(seconds) {
    sendToBack(add<Quad>(screenSize(), BLACK));
    _scene.setPosition(screenCenter());
    _scene.add<Ground>("TexturesCom_Grass0110_1_seamless_S", screenSize()).setPosition(-_scene.position());
    plant(_scene, FAR_SIDE);
    _freight = layTrackWithTrain(_scene, FREIGHT_TRACK, FREIGHT);
    _express = layTrackWithTrain(_scene, EXPRESS_TRACK, EXPRESS);
    plant(_scene, NEAR_SIDE);
    addCaptions(std::move(onClose));
    showMoment(0);
}

void HouseClip::addCaptions(std::function<void()> onClose) {
    const Size bar{screenWidth(), scaleValue(BAR_HEIGHT)};
    const double margin = scaleValue(24);
    auto& caption = add<Sprite>();
    caption.y = screenHeight() - bar.height;
    caption.add<Quad>(bar, ENAMEL_NAVY, 0.94);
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
    const double share = elapsedSeconds / _seconds;
    _scene.setScale(1 + ZOOM * share);
    _freight->setPosition(scaleValue(RAIL_STEP * (FREIGHT_RUN * (0.3 - share))));
    _express->setPosition(scaleValue(RAIL_STEP * (EXPRESS_RUN * (0.7 - share))));
    _slogan->setText(SLOGANS.at(static_cast<std::size_t>(share * SLOGANS.size())));
    _countdown->setText(fmt::format("Reward in {}", std::ceil(_seconds - elapsedSeconds)));
    _progress->scaleX = share;
}

}  // namespace quorvel
