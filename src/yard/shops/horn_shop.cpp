/*
 * Shows a strip with one tile for each horn in HORNS, to be heard or bought for one locomotive. A
 * tile's buy button leads to onInstallHorn(), which gives confirmPurchase() the installation as a
 * callback. Turning the purchase down, or lacking the coins, leads back to a newly built strip for
 * the same locomotive.
 */
#include "yard/shops/horn_shop.h"

#include "model/tables/prices.h"
#include "platform/platform.h"
#include "widgets/asset_model.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"
#include "yard/shops/purchase.h"
#include "yard/shops/shop_strip.h"

namespace quorvel {
namespace {

constexpr Color INSTALLED_COLOR = 0x5AE000;

class HornIcon : public ShopTile {
public:
    HornIcon(const HornTableRow& horn, bool isInstalled, std::function<void()> onBuy)
        : ShopTile("horn tile") {
        addLine(horn.id, 18, 20);
        onStripTap(addButton("Listen", Button::SMALL_GREEN, 64), [&horn] { playSound(horn.id); });
        addPrice(horn.price, 170);
        if (isInstalled) {
            addLine("Installed", 16, 250).setColor(INSTALLED_COLOR);
        } else {
            onStripTap(addButton("Buy and install", Button::SMALL, 240), std::move(onBuy));
        }
    }
};

// The callbacks outlive this call, so the locomotive's id is copied into them. The horn is held by
// reference, which requires the rows of HORNS to outlive the popups.
void onInstallHorn(RailYard& yard, const std::string& locomotiveId, const HornTableRow& horn) {
    confirmPurchase(
        yard, {.question = fmt::format("Are you sure you want\nto buy horn {}?", horn.id),
               .price = horn.price,
               .sound = "install-horn",
               .deliver = [locomotiveId, &horn] { Saved::install_locomotive_horn(locomotiveId, horn.id); },
               .goBack = [&yard, locomotiveId] { layoutHorns(yard, locomotiveId); }});
}

}  // namespace

void layoutHorns(RailYard& yard, const std::string& locomotiveId) {
    ScrollStrip& strip = openShopStrip(yard, 10);
    // The id must belong to a saved locomotive, since the result is dereferenced at once.
    const std::string& installed = Saved::get_locomotive_by_id(locomotiveId)->horn;
    for (const HornTableRow& horn : HORNS) {
        strip.addItem<HornIcon>(horn, horn.id == installed,
                                [&yard, locomotiveId, &horn] { onInstallHorn(yard, locomotiveId, horn); });
    }

    const std::string& supplier = platform().settings.addresses.hornSupplier;
    if (supplier.empty()) return;
    auto& credit = yard.popups.add<TextField>("Powered by " + supplier, plainText(18));
    credit.alignCenterX(screenCenter().x);
    credit.alignBottom(strip.y - scaleValue(10));
}

}  // namespace quorvel
