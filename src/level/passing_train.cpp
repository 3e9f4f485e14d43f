/*
 * Draws one entry from a fixed table, adds its train to the world's train layer and hands it to
 * its own motion for the crossing. Nothing is stored here, so each call stands alone.
 */
#include "level/passing_train.h"

#include "engine/core/random.h"
#include "train/locomotive_models.h"
#include "train/train.h"
#include "widgets/asset_model.h"

namespace quorvel {
namespace {

struct Passer {
    // Paired with the seconds its crossing is given, so each model passes at its own pace.
    const LocomotiveModel* locomotive;
    double seconds;
};

constexpr auto PASSERS = std::to_array<Passer>({
    {&ALCO_C415, 26},
    {&Baldwin_Sharknose_RF_16, 16},
    {&Centennial_DD40X, 14},
    {&RSD_15_Alligator, 22},
    {&EMD_BL2, 27},
    {&EMD_GP38_2, 26},
    {&F59PHI, 12},
    {&GE_ES44C4, 16},
    {&GE_P42_Genesis, 12},
});

}  // namespace

void showOtherTrainInAction(World& world) {
    const Passer& passer = rng().pick(PASSERS);
    auto& train = world.trainContainer.add<ATrain>(*passer.locomotive);
    // Children are drawn in order, so a train added last would cover those already there.
    world.trainContainer.sendToBack(train);
    train.touchable = false;
    // It starts beyond the screen's right edge, so that it does not appear out of nothing.
    train.setPosition(world.tracks.standingPoint(Piece::right_track_3, 1) +
                      TrackDiagonal::step(Direction::backward));
    playSound(train.tolvikSoundName(), {.volume = 0.5});
    train.motion.cross(1, passer.seconds);
}

}  // namespace quorvel
