#pragma once

#include "driver/player/player.h"
#include "yard/buildings/building_table.h"

namespace quorvel {

/// A player who also runs the yard: its shops, buildings, visitors and rewards. A step that leads to a
/// purchase stops at the question, which "YES" answers. The maps are in map_steps.h.
class Yardmaster : public Player {
public:
    using Player::Player;

    static constexpr std::string_view GUEST_TERMINAL = "terminal-control";
    static constexpr std::string_view MAIN_LINE_TERMINAL = "class-1-terminal";

    /// Scrolls to a locomotive, at work or not, and taps it.
    void openDetails(const std::string& locomotiveId);
    /// Taps the shop's tile of a model, found by its name or its portrait.
    void chooseLocomotive(std::string_view tile);
    /// With the locomotive's details on show. The horn's row of HORNS.
    void chooseHorn(std::size_t row);
    void openUpgradeCards(const BuildingKind& kind);

    /// Waits for a train to ask at that terminal, and opens its request.
    void takeCall(std::string_view terminal);
    /// The same, after refusing every other train than that one.
    void takeCallFrom(std::string_view terminal, const LocomotiveModel& visitor);
    void answer(std::string_view terminal, std::string_view button);
    /// Waits for a guest's or a signal's pin.
    void tapPin(std::string_view name);

    /// Taps every reward star and coin within reach, and counts them.
    static int collectRewards();
    /// The same all over the yard, once they have risen.
    void gatherRewards();
    /// Opens the chests and claims the milestones on show, and closes every other popup.
    void claimPopups();

    /// Looks once a second until something with that name or text is on show.
    DisplayObject& watchFor(std::string_view nameOrText);

private:
    /// Drags the open shop until that is on screen, and taps it.
    void tapInStrip(const DisplayObject& target);
};

}  // namespace quorvel
