#include "yard/visitors/sibling_game.h"

#include "platform/platform.h"
#include "platform/web_address.h"
#include "widgets/asset_model.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {

// A remote configuration cannot stop the game, so an address there that is not a web address only keeps the
// announcement back, as a missing store or social page does its offer.
void announceSiblingGameOnce(RailYard& yard) {
    const auto& config = model().config;
    if (!config || !config->kickstarter_osl || !isWebAddress(config->kickstarter_osl_url) ||
        Saved::is_set(IS_KICKSTARTER_OSL_SHOWED))
        return;
    Saved::set_flag(IS_KICKSTARTER_OSL_SHOWED);
    yard.popupQueue.add([&popups = yard.popups, page = config->kickstarter_osl_url] {
        playSound("success_sound_exploding_glass_01");
        const PopupButton details{"Go to kickstarter", [page] { platform().browser.open(page); },
                                  Button::SMALL, /*clicks=*/false};
        popups.show({.title = "Ostrella",
                     .body = "You have discovered our new project (WIP), the game called\nOstrella.",
                     .bodyPoints = 18,
                     .buttons = {popups.dismissButton("Close"), details}});
    });
}

}  // namespace quorvel
