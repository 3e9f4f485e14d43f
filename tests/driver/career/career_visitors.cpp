/*
 * Lets visiting locomotives in and earns their rewards, then taps the pins that are still unmet.
 * Every reward goes through takeRewardOf, which runs the given action, gathers what it left, and
 * expects the balances to have risen.
 */
#include "driver/career/career.h"
#include "driver/visitors.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

// Coins and stars are added up, so a reward may come in either.
int wealth() {
    return Saved::get_coins() + Saved::get_stars();
}

}  // namespace

void Career::meetVisitors() {
    for (const LocomotiveModel* guest : GUEST_MODELS) {
        admit(Yardmaster::GUEST_TERMINAL, *guest);
        takeRewardOf(guest->id, [this] { _player.tapPin("guest pin"); });
    }
    for (const LocomotiveModel* passer : MAIN_LINE_MODELS) {
        admit(Yardmaster::MAIN_LINE_TERMINAL, *passer);
        takeRewardOf(passer->id, [this] {
            _player.watchFor("barrier-top-close");
            _player.watchFor("barrier-top-open");
        });
    }
    // The list is a copy made after the visits, so it leaves out pins already met and stays as it
    // is during the loop.
    for (const std::string& pin : _checklist.missing("pins")) takeRewardOf(pin, [&] { _player.tapPin(pin); });
}

void Career::admit(std::string_view terminal, const LocomotiveModel& visitor) {
    _player.takeCallFrom(terminal, visitor);
    HeadlessApp::tap("Allow");
    _player.closePopups();
}

void Career::takeRewardOf(std::string_view visitor, const std::function<void()>& earn) {
    const int before = wealth();
    earn();
    _player.closePopups();
    _player.gatherRewards();
    expect(visitor, wealth() > before);
}

}  // namespace quorvel
