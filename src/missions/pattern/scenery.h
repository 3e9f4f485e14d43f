#pragma once

#include "level/world.h"

// The places in which stages play. Lay the tracks first. Each goes under whatever the world already holds.
namespace quorvel {

enum class Farm { none, atTop, atTopOrBottom };

/// Grass, a farm picked at random, and trees that keep clear of it and of the obstacles.
void layCountryside(World& world, Farm farm = Farm::none, std::vector<Rect> obstacles = {});
void layGrass(World& world, double alpha = 0.6);

/// Gravel with a bed of ballast under two track rows, or under four. Returns the layer for further scenery.
Sprite& layGravel(World& world, int rows);
/// A thin line along the ballast. It begins `drop` points below the top of `left_track_2`.
void paintLine(Sprite& layer, const TrackRows& tracks, double drop, Color color);

/// A quay with its ship, sheds, road and traffic. The sea begins `seaLift` points above the screen's top. It
/// needs the mission atlas.
void layPort(World& world, double seaLift);

/// From one piece of a street that runs beside the tracks to the next, in points.
inline constexpr Point STREET_STEP{161, -92};

/// A street that climbs the diagonal. `first` is the top right corner of its lowest piece.
void layStreet(Sprite& layer, Point first, int pieces);

}  // namespace quorvel
