"""The water and the lines of the map, in degrees."""

from dataclasses import dataclass

import numpy as np
from shapely.geometry import LineString, MultiLineString, Polygon, box
from shapely.ops import linemerge, nearest_points, unary_union

from projection import EXTENT
from topology import parts

# How far the coarse outlines of the neighbours may lie from the census's, in degrees.
MISMATCH = 0.12
SHORE_TOLERANCE = 0.004
# Any shorter piece of border is a place where two outlines disagree about a shore.
SHORTEST_BORDER = 0.25
# Both sources have these islands.
TERRITORIES = ("PRI", "VIR")
# A state line that keeps this near to a river for this long runs in it, and is the better survey of the two.
RIVER_REACH = 0.07
SHORTEST_RIVER_BORDER = 0.6
RIVER_STEP = 0.01
# Rounding a corner moves a line by less than the sources' own error.
LONGEST_CORNER_CUT = 0.015


@dataclass
class Shapes:
    """In the order of the file's layers."""

    water: list
    rivers: list
    county_lines: list
    state_lines: list
    country_lines: list


def derive_shapes(sources):
    extent = box(*EXTENT)
    nation = sources.census.areas("nation")[0].intersection(extent)
    land = _land(sources, nation)
    rivers = sources.north_america.lines("rivers") + sources.south_america.lines("rivers")
    state_lines = sources.census.shared_edges(sources.census.features("states"))
    counties = sources.census.features("counties")
    provinces = [
        unit for unit in sources.north_america.features("subunits") if unit["properties"]["gu"] != "USA"
    ]
    neighbours = [
        country for country in sources.north_america.features("countries") if country.get("id") != "USA"
    ]

    def on_land(lines):
        return parts(linemerge(lines).intersection(land.intersection(extent)), LineString)

    return Shapes(
        water=[
            _rounded_area(area) for area in parts(extent.buffer(1, join_style=2).difference(land), Polygon)
        ],
        rivers=[
            LineString(_rounded(river.coords)) for river in _follow_borders(on_land(rivers), state_lines)
        ],
        county_lines=on_land(sources.census.shared_edges(counties, lambda a, b: a["id"][:2] == b["id"][:2])),
        state_lines=on_land(state_lines + sources.north_america.shared_edges(provinces)),
        country_lines=on_land(_land_borders(nation, land) + sources.north_america.shared_edges(neighbours)),
    )


def _land(sources, nation):
    """The census's outline of the United States, joined without a gap to the coarser one of its neighbours."""
    continent = sources.north_america
    countries = {country.get("id"): continent.area(country) for country in continent.features("countries")}
    coarse_nation = countries.pop("USA")
    abroad = unary_union(
        [area for code, area in countries.items() if code not in TERRITORIES]
        + sources.south_america.areas("land")
    )
    seam = coarse_nation.intersection(unary_union([countries["CAN"], countries["MEX"]]).buffer(MISMATCH))

    lakes = continent.areas("lakes")
    # The census leaves the Great Lakes out of the nation, with a finer shore than theirs.
    inland = [lake for lake in lakes if lake.intersection(nation).area > lake.area / 2]
    outside = unary_union([abroad, seam]).difference(unary_union(lakes))
    return unary_union([nation.difference(unary_union(inland)), outside])


def _land_borders(nation, land):
    inland = parts(nation.boundary.intersection(land.buffer(-SHORE_TOLERANCE)), LineString)
    return [line for line in parts(linemerge(inland), LineString) if line.length > SHORTEST_BORDER]


def _follow_borders(rivers, state_lines):
    """Moves the coarse rivers onto the state lines that run in them, or the map would show the two side by side."""
    near = parts(unary_union(state_lines).intersection(unary_union(rivers).buffer(RIVER_REACH)), LineString)
    borders = MultiLineString(
        [line for line in parts(linemerge(near), LineString) if line.length > SHORTEST_RIVER_BORDER]
    )

    def moved(point):
        on_border = nearest_points(borders, point)[0]
        return on_border if on_border.distance(point) < RIVER_REACH else point

    def followed(river):
        if river.distance(borders) > RIVER_REACH:
            return river
        steps = np.linspace(0, river.length, 2 + int(river.length / RIVER_STEP))
        return LineString([moved(river.interpolate(step)) for step in steps]).simplify(RIVER_STEP / 10)

    return [followed(river) for river in rivers]


def _rounded_area(area):
    shell, *holes = (_rounded(ring.coords)[1:-1] for ring in [area.exterior, *area.interiors])
    return Polygon(shell, holes)


def _rounded(coordinates, passes=2):
    """Cuts the corners of a line and keeps its ends."""
    points = np.array(coordinates)
    for cut in LONGEST_CORNER_CUT / 2 ** np.arange(passes):
        steps = np.diff(points, axis=0)
        insets = steps * np.minimum(0.25, cut / np.maximum(np.hypot(*steps.T), cut))[:, None]
        inner = np.stack([points[:-1] + insets, points[1:] - insets], axis=1).reshape(-1, 2)
        points = np.concatenate([points[:1], inner, points[-1:]])
    return points
