/*
 * Spends the career's coins through the buttons that a player would tap. A purchase calls saveUp
 * with the price, opens the offer, confirms it through pay, and then checks in the saved game or
 * on the screen that it has arrived. Only pay compares the coins, so whatever is bought or sold
 * has to be confirmed through it.
 */
#include "driver/career/career.h"
#include "model/tables/prices.h"
#include "train/locomotive_models.h"
#include "yard/current_yard.h"

namespace quorvel {

void Career::buyTracksUpTo(int tracks) {
    // The price table is indexed by the number already owned: with two tracks the next one costs
    // TRACKS_PRICES.at(2), and the yard must then have three.
    for (int owned = currentYard().tracks; owned < tracks; ++owned) {
        saveUp(TRACKS_PRICES.at(owned));
        HeadlessApp::tap("button_add_track");
        pay("YES", TRACKS_PRICES.at(owned));
        expect("track", currentYard().tracks == owned + 1);
    }
}

void Career::hireEngineersUpTo(int engineers) {
    for (int hired = currentYard().engineers; hired < engineers; ++hired) {
        saveUp(ENGINEER_PRICES.at(hired));
        HeadlessApp::tap("+ Engineer");
        pay("YES", ENGINEER_PRICES.at(hired));
        expect("engineer", currentYard().engineers == hired + 1);
    }
}

std::string Career::buyLocomotive(std::string_view model) {
    const int price = findLocomotiveModel(model)->price;
    saveUp(price);
    // Counted beforehand, because the new locomotive is known only by its place at the end of a
    // list that is one longer.
    const std::size_t owned = currentYard().locomotives.size();
    _player.chooseLocomotive(model);
    pay("YES", price);
    const auto& fleet = currentYard().locomotives;
    expect("locomotive", fleet.size() == owned + 1 && fleet.back().model == model);
    _player.service(fleet.back().id);
    return fleet.back().id;
}

void Career::buyHorn(const std::string& locomotiveId) {
    saveUp(HORNS.back().price);
    _player.openDetails(locomotiveId);
    _player.chooseHorn(HORNS.size() - 1);
    pay("YES", HORNS.back().price);
    expect("horn", Saved::get_locomotive_by_id(locomotiveId)->horn == HORNS.back().id);
}

void Career::sell(const std::string& locomotiveId) {
    _player.openDetails(locomotiveId);
    HeadlessApp::tap("Sell");
    // A sale has a negative price: coins going from 300 to 420 count as -120 paid. The model is
    // read before YES is tapped, while the record still exists.
    pay("YES", -sellPrice(Saved::get_locomotive_by_id(locomotiveId)->model));
    expect("sale", !Saved::get_locomotive_by_id(locomotiveId));
}

void Career::upgradeFully(const BuildingKind& kind) {
    const int present = currentYard().building(kind.which).level;
    for (int level = present + 1; level <= BuildingRecord::MAX_LEVEL; ++level) {
        const BuildingKind::Level& next = kind.levels.at(level);
        saveUp(next.price);
        _player.openUpgradeCards(kind);
        HeadlessApp::tap("Upgrade");
        pay("YES", next.price);
        // The yard's end time is read after paying, and the picture is looked for only after
        // coming back.
        comeBackAt(currentYard().building(kind.which).upgradeEndTime);
        expect(next.title, HeadlessApp::shows(next.picture));
    }
}

void Career::developFully() {
    buyTracksUpTo(MAX_TRACKS);
    hireEngineersUpTo(MAX_ENGINEERS);
    for (const BuildingKind* kind : {&MAIN_BUILDING, &TOWER, &NORTH_TOWER}) upgradeFully(*kind);
}

void Career::pay(std::string_view button, int price) {
    const int before = Saved::get_coins();
    HeadlessApp::tap(button);
    const int paid = before - Saved::get_coins();
    if (paid != price) throw DriverError(fmt::format("{} coins were paid instead of {}", paid, price));
}

}  // namespace quorvel
