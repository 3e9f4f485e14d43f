/*
 * Lists the locomotives for sale and takes a chosen one through the check for room, the question
 * and the payment. layoutAddLocomotive() joins each entry of SHOP with its row in the model table
 * and makes a tile of them. A tap calls onBuyLocomotive(), which shows a refusal or hands
 * buyLocomotive() to confirmPurchase(). The scroll position travels along, so that a player who
 * declines returns to the same place in the strip.
 */
#include "yard/shops/locomotive_shop.h"

#include "engine/core/format.h"
#include "widgets/asset_model.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"
#include "yard/shops/purchase.h"
#include "yard/shops/shop_strip.h"

namespace quorvel {
namespace {

struct ShopEntry {
    std::string_view model;
    std::string_view portrait;
};

// The tiles appear in this order.
constexpr auto SHOP = std::to_array<ShopEntry>({
    {LOCO_BIG_BOY, "icon-big-boy"},
    {LOCO_EMD_GP38, "icon-emd-gp38-2"},
    {LOCO_ALCO_C415, "icon-alco-c415"},
    {LOCO_EMD_MP15_DC, "icon-emd-mp15dc"},
    {LOCO_ALCO_DH643, "icon-alco-dh643"},
    {LOCO_EMD_BL2, "icon-emd-bl2l"},
    {LOCO_BALDWIN_AS_16, "icon-baldwin-as-16"},
    {LOCO_RSD_15_ALLIGATOR, "icon-rsd15"},
    {LOCO_EMD_SD40_2, "icon-emd-sd40-2"},
    {LOCO_EMD_SD50, "icon-emd-sd50"},
    {LOCO_BALDWIN_SHARKNOSE_RF_16, "icon-baldwin-sharknose"},
    {LOCO_CENTENNIAL_DD40X, "icon-centennial"},
    {LOCO_GE_P42_GENESIS, "icon-ge-p42-genesis"},
    {LOCO_F59PHI, "icon-f59phi"},
    {LOCO_EMD_F40PHM_2, "icon-f40phm-2"},
    {LOCO_GTEL_BIG_BLOWS, "icon-gtel"},
    {LOCO_GE_ES44C4, "icon-es44c4"},
});

std::string_view typeText(LocomotiveType type) {
    switch (type) {
        case LOCO_TYPE_SWITCHER: return "Switcher";
        case LOCO_TYPE_ROAD_SWITCHER: return "Road switcher";
        case LOCO_TYPE_PASSENGER: return "Passenger";
        // Steam leaves the switch for the final return, which also serves values outside the four
        // cases. Without a default label, compilers can warn about a type that is not handled.
        case LOCO_TYPE_STEAM: break;
    }
    return "Steam";
}

class TrainIcon : public ShopTile {
public:
    TrainIcon(const LocomotiveTableRow& row, std::string_view portrait, std::function<void()> onChosen)
        : ShopTile(portrait) {
        add<Picture>(portrait, 170).centerOn(scaleValue(Point{SIZE.width / 2, 92}));
        addPrice(row.price, 20);
        addLine(row.model, 18, 178);
        addLine(typeText(row.type), 12, 201).setColor(GOLD);
        // The level named here follows the rule in lackOfRoom(): a switcher can do with the first
        // level, while other types need a track of the second.
        addLine(fmt::format("Earnings multiplier: {}\nRequired: {} lvl tracks",
                            formatReal(row.earningsMultiplier), row.type == LOCO_TYPE_SWITCHER ? 1 : 2),
                12, 217);
        addButton("Buy", Button::SMALL, 254);
        // The whole tile takes the tap, so the button above gets no callback of its own.
        onStripTap(*this, std::move(onChosen));
    }
};

/// Why the yard has no room for another locomotive of the kind, if it has none.
std::optional<Popup> lackOfRoom(const PopupLayer& popups, bool switcher) {
    // Switchers and other locomotives are counted apart, each kind up to TRACKS_PER_LEVEL.
    // Switchers are measured against all tracks, the others only against those beyond the first
    // level. With four tracks per level and six in the yard, a second road engine still fits (1 <
    // 2), but a third is refused.
    const int owned = countOfKind(switcher);
    if (owned >= TRACKS_PER_LEVEL) return Popup{.body = "Your Rail Yard cannot\naccommodate more engines"};
    if (owned < currentYard().tracks - (switcher ? 0 : TRACKS_PER_LEVEL)) return std::nullopt;
    return Popup{.title = switcher ? "Too few tracks" : "Too few 2lvl tracks",
                 .body = switcher ? "You don’t have enough tracks" : "You need at least one 2lvl track",
                 .bodyPoints = 18,
                 .buttons = {popups.dismissButton()}};
}

void buyLocomotive(RailYard& yard, std::string_view model) {
    Saved::add_locomotive(LocomotiveRecord::bought(model), currentYard().name);
    yard.fleet.layoutTrainsInRailYard();
    RailYard::calculateScore();
}

void onBuyLocomotive(RailYard& yard, const LocomotiveTableRow& row, double scrollPosition) {
    if (const std::optional<Popup> refusal = lackOfRoom(yard.popups, row.type == LOCO_TYPE_SWITCHER)) {
        yard.popups.showOnTop(*refusal);
        return;
    }
    const auto backToShop = [&yard, scrollPosition] {
        // confirmPurchase() makes its back button without a click when goBack is set, so the sound
        // is played here.
        playClick();
        layoutAddLocomotive(yard, scrollPosition);
    };
    confirmPurchase(yard, {.question = "Are you sure you want\nto buy this engine?",
                           .price = row.price,
                           .sound = "success_sound_exploding_glass_01",
                           .deliver = [&yard, &row] { buyLocomotive(yard, row.model); },
                           .goBack = backToShop});
}

}  // namespace

void layoutAddLocomotive(RailYard& yard, double scrollPosition) {
    ScrollStrip& strip = openShopStrip(yard, 50);
    for (const ShopEntry& entry : SHOP) {
        if (entry.model == LOCO_BIG_BOY && !Saved::is_set(IS_BIG_BOY_UNLOCKED)) continue;
        // Every model in SHOP needs a row in the table, because the lookup is dereferenced
        // unconditionally.
        const LocomotiveTableRow& row = *findLocomotiveModel(entry.model);
        strip.addItem<TrainIcon>(row, entry.portrait, [&yard, &strip, &row] {
            // The position is read at the tap, while the strip is still open. From here on only
            // the number is passed along.
            onBuyLocomotive(yard, row, strip.scrollPosition());
        });
    }
    strip.scrollTo(scrollPosition);
}

}  // namespace quorvel
