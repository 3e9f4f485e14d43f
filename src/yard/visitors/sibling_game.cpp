#include "yard/visitors/sibling_game.h"

#include "platform/platform.h"
#include "widgets/asset_model.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {

void announceSiblingGameOnce(RailYard& yard) {
    if (!model().config || !model().config->kickstarter_osl || Saved::is_set(IS_KICKSTARTER_OSL_SHOWED))
        return;
    Saved::set_flag(IS_KICKSTARTER_OSL_SHOWED);
    yard.popupQueue.add([&popups = yard.popups, page = model().config->kickstarter_osl_url] {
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
