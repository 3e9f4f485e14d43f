#pragma once

#include "engine/display/quad.h"
#include "widgets/button.h"
#include "yard/hud/badge.h"

namespace quorvel {

class RailYard;

/// The wood contract's part of the heads-up display, and what its buttons do.
class WoodContract : public Sprite {
public:
    explicit WoodContract(RailYard& yard);

    /// Shows the contract as it is saved, at this moment.
    void refresh();
    void onTimerTick();

private:
    void placeWidgets();
    void startErrand();
    void deliver();
    void terminateContract();

    RailYard& _yard;
    Badge& _contractsButton;
    TextField& _deadlineText;
    Quad* _deadlineBar = nullptr;
    Button& _sendButton;
    Picture& _woodIcon;
    TextField& _woodText;
    Picture& _addWoodButton;
};

}  // namespace quorvel
