#pragma once

#include "driver/player/player.h"

// How each stage is played. A routine begins when its stage is on show, and may return before it has ended.
namespace quorvel {

using Routine = void (*)(Player&);

/// Throws for a state that is no stage or journey.
Routine routineFor(AppState state);

// Switcher missions
void loadCars(Player& player);
void closeBarriers(Player& player);
void unloadAtThreeBerths(Player& player);
void clearSiding(Player& player);
void fitDispatchingCards(Player& player);
void fellTrees(Player& player);
void scrapLocomotive(Player& player);

// Journeys and the switchback
void rideAlong(Player& player);
/// Loses no car, with a person's reaction time.
void throwPoints(Player& player);

// Road-switcher and passenger missions
void departOnTime(Player& player);
void fitTurboCharger(Player& player);
void inspectLocomotive(Player& player);
void gatherCuts(Player& player);

// Steps of those
/// The time of day at which the passenger train is to leave.
std::string announcedDeparture();
/// Holds the crane's left arrow until the charger has arrived.
void bringCharger(Player& player);
/// Stops, waits for the coupling and sets off backwards.
void fetchCut(Player& player, int cutsCoupled);
/// Waits until the train comes back by itself, one track higher.
void awaitNextTrack(Player& player);

}  // namespace quorvel
