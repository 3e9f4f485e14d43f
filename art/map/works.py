"""What the works of each kind of locomotive take and pay: one row for each destination, the nearest first.

Short works pay best by the minute, for the player who stays; long ones pay best by the tap, for the one who
comes back tomorrow. Only the longest cost stars, so a player without any is never stuck. Even the first pays
for a whole tank of fuel.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Work:
    minutes: int
    # Before the multipliers of the locomotive, the yard and the game.
    coins: int
    # The part of the yard score that has to come from locomotives, so every state has the same ladder to climb.
    fleet_score: float
    stars: int = 0


@dataclass(frozen=True)
class Service:
    list_key: str
    zoom_keys: tuple
    # The map opens at the closest zoom, from this one down, that shows enough towns.
    closest_zoom: float
    works: tuple


# The cheapest switcher scores 1, and four of the best 6.
SWITCHING = (
    Work(4, 250, 1),
    Work(10, 520, 1),
    Work(20, 900, 1),
    Work(45, 1700, 1),
    Work(90, 2900, 2),
    Work(180, 4800, 3, stars=1),
    Work(300, 7200, 4, stars=2),
    Work(480, 10500, 5, stars=3),
)
# The cheapest road locomotive scores 1.8, and a full yard of the cheapest engines 11.2.
ROAD = (
    Work(8, 750, 1.8),
    Work(15, 1150, 1.8),
    Work(30, 1900, 1.8),
    Work(60, 3200, 5),
    Work(120, 5400, 6.5),
    Work(240, 9000, 8, stars=1),
    Work(360, 12000, 9.5, stars=2),
    Work(480, 15000, 11, stars=3),
)
# The one steam locomotive scores 2.5. It costs as much as two of the best diesels, and earns like it.
STEAM = (
    Work(30, 3600, 2.5),
    Work(60, 6200, 2.5),
    Work(120, 10500, 6),
    Work(180, 14500, 8),
    Work(240, 18500, 9.5, stars=1),
    Work(360, 25000, 10.5, stars=2),
    Work(480, 32000, 11.5, stars=4),
)

# The widest first, so that the great cities are left to the longest runs.
SERVICES = (
    Service("steams_destinations", ("steam_zoom",), 5.8, STEAM),
    Service("road_switchers_destinations", ("rswitchers_zoom", "passengers_zoom"), 7.3, ROAD),
    Service("switchers_destinations", ("switchers_zoom",), 9.4, SWITCHING),
)
