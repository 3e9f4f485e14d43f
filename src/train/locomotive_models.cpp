/*
 * Finds the model of a locomotive that can be owned and works out its resale price. A compile-time
 * check matches the list against LOCOMOTIVES by id in any order, so a missing, extra or doubled
 * entry stops the build.
 */
#include "train/locomotive_models.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {
namespace {

constexpr double RESALE_SHARE = 0.55;
/// It is a gift, so it has no price to take a share of.
constexpr int VO_1000_SELL_PRICE = 30000;

constexpr std::array OWNED_MODELS{
    &EMD_GP38_2,
    &ALCO_C415,
    &RSD_15_Alligator,
    &EMD_MP15DC,
    &EMD_BL2,
    &ALCO_DH643,
    &EMD_SD40_2,
    &EMD_SD50,
    &BALDWIN_AS_16,
    &Baldwin_VO_1000,
    &Baldwin_Sharknose_RF_16,
    &Centennial_DD40X,
    &GTEL_Big_Blows,
    &GE_ES44C4,
    &F59PHI,
    &EMD_F40PHM_2,
    &GE_P42_Genesis,
    &Big_Boy,
};

static_assert(std::ranges::is_permutation(OWNED_MODELS, LOCOMOTIVES, {}, &LocomotiveModel::id,
                                          &LocomotiveTableRow::model),
              "every locomotive that can be owned needs a model");

}  // namespace

const LocomotiveModel& ownedModel(std::string_view id) {
    // The id must be in the list, as the result is dereferenced at once, first the iterator and
    // then the pointer it holds.
    return **std::ranges::find(OWNED_MODELS, id, &LocomotiveModel::id);
}

int sellPrice(std::string_view id) {
    if (id == LOCO_BALDWIN_VO_1000) return VO_1000_SELL_PRICE;
    // Rounds to the nearest whole number: a price of 1,001 gives 550.55 and so 551.
    return static_cast<int>(std::lround(findLocomotiveModel(id)->price * RESALE_SHARE));
}

}  // namespace quorvel
