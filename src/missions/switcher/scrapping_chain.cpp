/*
 * Plays the last trip of one locomotive in two stages: it is coupled and drawn out backward, then
 * pushed into a yard as the train's second unit and tapped away. In the yard the stop callback
 * makes that unit tappable and shows the hint. From then on a single tap counter drives
 * everything: every tenth tap pays and fades the picture further, and the fortieth ends the task.
 */
#include "missions/switcher/scrapping_chain.h"

#include "missions/pattern/scenery.h"
#include "missions/pattern/stage_hints.h"
#include "train/locomotive_models.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr const LocomotiveModel& BABYFACE = DR12_8_3000_Centipede;

// With three entries in FADING the scrapping takes four steps: taps 10, 20 and 30 fade the picture
// to 0.7, 0.5 and 0.3, and tap 40 removes it.
constexpr int TAPS_PER_STEP = 10;
/// What is left of it after each step but the last.
constexpr std::array FADING{0.7, 0.5, 0.3};
constexpr double LAST_RISE = 100;

constexpr Point BEHIND_PARKED_UNIT{165, -95};

/// From the train's origin.
constexpr Point HAND_PLACE{-100, 150};
constexpr Point PAYMENT_PLACE{0, -50};

}  // namespace

void SB_1::init() {
    MissionStage::init();
    layTracks({0, 1, 2, 3});
    layCountryside(world, Farm::atTopOrBottom);
    auto& babyface = standCars({.look = {BABYFACE.picture.texture, BABYFACE.picture.width},
                                .from = Piece::left_track_1,
                                .lift = 93,
                                .runs = Direction::forward});
    enterOn(Piece::right_track_2, Direction::forward);
    stopAndCouple({.offset = {70, -20}, .isWide = true, .paidAt = PaidAt::screenCenter}, babyface,
                  {.direction = Direction::forward,
                   .contactOffset = -10,
                   .crashOffset = -5,
                   .couplingSeconds = 1.2,
                   .sound = "metal lever movement 12",
                   .resetsLever = true});
    leaveBy({.way = Direction::backward}, APP_STATE_LEVEL_SB_2);

    start();
    popups.showLevelName("Scrapping Babyface");
}

void SB_2::init() {
    MissionStage::init();
    layTracks({0, 1, 2, 3});
    layGravel(world, 4);
    parkResidents();
    // beginScrapping dereferences the train's additional unit without a check, so the locomotive
    // added here must still be there when the train stops.
    enterOn(Piece::right_track_2, Direction::forward, {.throttle = 50}).addLocomotive(BABYFACE);
    stopAt({.line = Piece::left_track_1,
            .pushed = BABYFACE.picture.width,
            .isWide = true,
            .paidAt = PaidAt::reference},
           [this] { beginScrapping(); });
    leaveBy({}, ChainEnd{.chain = APP_STATE_LEVEL_SB_1, .secondsHome = 30});

    start();
    popups.showLevelName("Bailey Yard");
}

// The farthest first.
void SB_2::parkResidents() {
    Sprite& layer = world.trainContainer;
    park(Centennial_DD40X, Piece::middle_track, 3, layer);
    const Point coupled = scaleValue(BEHIND_PARKED_UNIT);
    // Before scaling, unit 2 stands {330, -190} from the parked place and unit 1 {165, -95}; unit
    // 0 keeps the place itself.
    for (const int unit : {2, 1, 0}) {
        ATrain& parked = park(GE_ES44C4, Piece::left_track_2, 2, layer);
        parked.setPosition(parked.position() + coupled * unit);
    }
    park(Centennial_DD40X, Piece::right_track_2, 1, layer);
    park(GTEL_Big_Blows, Piece::left_track_3, 1, layer);
}

void SB_2::beginScrapping() {
    Picture& babyface = *train()->additional();
    babyface.onTap([this, &babyface] { onBabyfaceTap(babyface); });
    _hint = addCaption<TapHint>(world.objectsAboveContainer, train()->position() + scaleValue(HAND_PLACE),
                                "Tap to scrap Babyface", FLICKING);
}

void SB_2::onBabyfaceTap(Picture& babyface) {
    playSound("pop_02e");
    _hint.dispose();
    _hopper.hop(babyface);
    // Every tap hops and sounds, but only a full step goes on to the payment below, the last step
    // included.
    if (++_tapCount % TAPS_PER_STEP != 0) return;

    cash.giveCash(earnings().getTapValue(), train()->position() + scaleValue(PAYMENT_PLACE));
    playSound("reveal_bright_01");
    // Steps count from 1 and the array from 0, so tap 20 is step 2 and reads entry 1, which is
    // 0.5. Step 4 is past the array and falls through to the ending.
    if (const auto step = static_cast<std::size_t>(_tapCount / TAPS_PER_STEP); step <= FADING.size()) {
        babyface.alpha = FADING.at(step - 1);
        return;
    }
    _hopper.settle();
    // The picture stays on screen for another second while it fades, and a further tap must not
    // count or finish the task again.
    babyface.removeTouchListeners();
    // Back from 0.3 to full, so that the closing fade has something to fade from.
    babyface.alpha = 1;
    babyface.blendMode = BlendMode::add;
    MAIN_JUGGLER().tween(babyface, 1).moveBy({0, -scaleValue(LAST_RISE)}).fadeTo(0);
    finishTask();
}

}  // namespace quorvel
