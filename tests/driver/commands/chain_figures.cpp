/*
 * Supplies the figures that the chains of the switcher and road families are checked against. Each
 * function builds its table on the first call and returns the same object from then on, so
 * references and pointers to it stay valid throughout the run. The order of the chains counts,
 * because a round plays them one after another on the same saved game.
 */
#include "driver/commands/chain_figures.h"

namespace quorvel {
namespace {

// The road chains use this same trip stage in their courses.
constexpr AppState JOURNEY = APP_STATE_LEVEL_TRIP_SWITCHER;

}  // namespace

// Fuel does not follow from the length of the course here: the first chain burns 6 for five
// stages, the second 5 for five, and the third 2 for two. A new chain needs its own figure.
const FamilyFigures& switcherFigures() {
    static const FamilyFigures FIGURES{
        .name = "switcher",
        .chains =
            {
                {{APP_STATE_LEVEL_SP_1, APP_STATE_LEVEL_SP_2, JOURNEY, APP_STATE_LEVEL_SP_3, JOURNEY},
                 6,
                 Achievement::chain_sp},
                {{APP_STATE_LEVEL_SGR_1, JOURNEY, APP_STATE_LEVEL_SGR_2, APP_STATE_LEVEL_SGR_3, JOURNEY},
                 5,
                 Achievement::chain_sgr},
                {{APP_STATE_LEVEL_WD_1, APP_STATE_LEVEL_WD_2}, 2},
                {{APP_STATE_LEVEL_RB_1, APP_STATE_LEVEL_RB_2, APP_STATE_LEVEL_RB_3},
                 4,
                 Achievement::chain_rb},
                {{APP_STATE_LEVEL_SB_1, APP_STATE_LEVEL_SB_2, JOURNEY}, 4},
                {{APP_STATE_LEVEL_CL_1, APP_STATE_LEVEL_CL_2, APP_STATE_LEVEL_CL_3, JOURNEY,
                  APP_STATE_LEVEL_CL_4, JOURNEY, APP_STATE_LEVEL_CL_5, JOURNEY},
                 9,
                 Achievement::chain_cl},
                {{APP_STATE_LEVEL_DS_1, APP_STATE_LEVEL_DS_2}, 2, Achievement::chain_ds},
            },
        .models = {{LOCO_EMD_GP38, 600},
                   {LOCO_ALCO_C415, 600},
                   {LOCO_RSD_15_ALLIGATOR, 780},
                   {LOCO_ALCO_DH643, 720},
                   {LOCO_EMD_BL2, 720},
                   {LOCO_EMD_MP15_DC, 660},
                   {LOCO_EMD_SD40_2, 840},
                   {LOCO_EMD_SD50, 900},
                   {LOCO_BALDWIN_AS_16, 780},
                   {LOCO_BALDWIN_VO_1000, 1200}},
        .crashStage = APP_STATE_LEVEL_SGR_1,
        .boosted = {LOCO_EMD_MP15_DC, 2178, "Nebraska"},
    };
    return FIGURES;
}

// Here each chain burns one more than it has stages, such as 3 for two stages and 6 for five. None
// names an achievement, so that check is skipped. In both families the boosted figure is 3.3 times
// the same model's plain one: 1620 becomes 5346 here, and 660 becomes 2178 for the switcher.
const FamilyFigures& roadFigures() {
    static const FamilyFigures FIGURES{
        .name = "road",
        .chains =
            {
                {{APP_STATE_LEVEL_RS_1, APP_STATE_LEVEL_RS_2, JOURNEY, APP_STATE_LEVEL_RS_3, JOURNEY}, 6},
                {{APP_STATE_LEVEL_TCE_1, JOURNEY}, 3},
                {{APP_STATE_LEVEL_ONY_1, APP_STATE_LEVEL_ONY_2, JOURNEY, APP_STATE_LEVEL_ONY_3, JOURNEY}, 6},
                {{APP_STATE_LEVEL_MI_1, JOURNEY}, 3},
                {{APP_STATE_LEVEL_BS_1, JOURNEY, APP_STATE_LEVEL_BS_2, JOURNEY}, 5},
            },
        .models = {{LOCO_GTEL_BIG_BLOWS, 1740},
                   {LOCO_CENTENNIAL_DD40X, 1200},
                   {LOCO_BALDWIN_SHARKNOSE_RF_16, 1080},
                   {LOCO_GE_ES44C4, 1800},
                   {LOCO_GE_P42_GENESIS, 1500},
                   {LOCO_F59PHI, 1620},
                   {LOCO_EMD_F40PHM_2, 1680}},
        .crashStage = APP_STATE_LEVEL_RS_1,
        .boosted = {LOCO_F59PHI, 5346, "Nebraska"},
    };
    return FIGURES;
}

}  // namespace quorvel
