"""The names on the map, and the zoom at which each comes in."""

from dataclasses import dataclass
from enum import IntEnum

import numpy as np
from shapely.geometry import Polygon

from projection import POINTS_AT_ZOOM_0, is_in_extent, project
from topology import parts

# The room that a town keeps to itself, in points: a margin, and half of each letter of its name.
MARGIN = (14, 16)
HALF_LETTER = 3.4
# However empty the land around it, a town waits for the zoom that its size deserves.
POPULATIONS = (1e3, 1e4, 5e4, 2e5, 6e5)
EARLIEST_ZOOMS = (7.6, 6.6, 5.6, 4.8, 4.0)
# The map is about the United States, so a town abroad counts for this share of its people.
WEIGHT_ABROAD = 0.25
# A state is named once it is this many points wide for each letter.
STATE_POINTS_A_LETTER = 6.5


class Kind(IntEnum):
    STATE = 0
    METROPOLIS = 1
    CITY = 2
    TOWN = 3


@dataclass
class Place:
    name: str
    kind: Kind
    lng: float
    lat: float
    min_zoom: float


def derive_places(sources):
    """In the order in which they get room on a crowded map."""
    return _states(sources.states) + _towns(sources.towns)


def _states(outlines):
    places = []
    for name, outline in sorted(outlines.items()):
        mainland = max(parts(outline, Polygon), key=lambda polygon: polygon.area)
        west, _, east, _ = mainland.bounds
        middle = mainland.centroid
        if is_in_extent(middle.x, middle.y):
            zoom = np.log2(STATE_POINTS_A_LETTER * len(name) / (POINTS_AT_ZOOM_0 * (east - west) / 360))
            places.append(Place(name.upper(), Kind.STATE, middle.x, middle.y, max(zoom, 0)))
    return places


def _weight(town):
    return max(town.population, 1) * (1 if town.country == "US" else WEIGHT_ABROAD)


def _kind(town):
    return (
        Kind.METROPOLIS
        if town.population >= 300_000
        else Kind.CITY
        if town.population >= 30_000
        else Kind.TOWN
    )


def _towns(towns):
    """A town comes in once it is clear of every larger one on show, so that names stay put while the map moves."""
    towns = sorted(towns, key=_weight, reverse=True)
    x, y = project([town.lng for town in towns], [town.lat for town in towns])
    half_widths = np.array([MARGIN[0] + HALF_LETTER * len(town.name) for town in towns])
    zooms = np.interp(np.log([_weight(town) for town in towns]), np.log(POPULATIONS), EARLIEST_ZOOMS)
    for i in range(1, len(towns)):
        apart = np.maximum(
            abs(x[:i] - x[i]) / (half_widths[:i] + half_widths[i]), abs(y[:i] - y[i]) / (2 * MARGIN[1])
        )
        clear_from = -np.log2(np.maximum(apart, 1e-12) * POINTS_AT_ZOOM_0)
        zooms[i] = clear_from.max(where=clear_from > zooms[:i], initial=zooms[i])
    return [Place(town.name, _kind(town), town.lng, town.lat, zoom) for town, zoom in zip(towns, zooms)]
