"""Where the yards of the game's table of states lie."""

import re
from dataclasses import dataclass

from shapely.geometry import Point

from projection import distance_km

# The state, the yard's latitude and longitude, and the town in or beside which it lies.
SITES = {
    "Alabama": (33.578, -86.785, "Tarrant"),
    "Arkansas": (34.770, -92.245, "North Little Rock"),
    "California": (38.728, -121.312, "Roseville"),
    "Colorado": (39.772, -104.974, "Denver"),
    "Connecticut": (41.335, -72.887, "New Haven"),
    "Delaware": (39.748, -75.510, "Edgemoor"),
    "Florida": (25.840, -80.307, "Hialeah"),
    "Georgia": (33.771, -84.403, "Atlanta"),
    "Idaho": (47.770, -116.965, "Rathdrum"),
    "Illinois": (41.690, -87.565, "Calumet City"),
    "Indiana": (39.757, -86.360, "Avon"),
    "Iowa": (41.249, -95.875, "Council Bluffs"),
    "Kansas": (39.091, -94.645, "Kansas City"),
    "Kentucky": (38.540, -82.725, "Russell"),
    "Louisiana": (29.915, -90.195, "Avondale"),
    "Maine": (44.790, -68.778, "Bangor"),
    "Maryland": (39.272, -76.548, "Dundalk"),
    "Massachusetts": (42.235, -71.130, "Dedham"),
    "Michigan": (42.324, -83.120, "Detroit"),
    "Minnesota": (45.040, -93.270, "Columbia Heights"),
    "Missouri": (39.168, -94.452, "Claycomo"),
    "Nebraska": (41.150, -100.830, "North Platte"),
    "New Hampshire": (42.757, -71.448, "Nashua"),
    "New Jersey": (40.738, -74.112, "Kearny"),
    "New York": (40.706, -73.778, "Jamaica"),
    "North Carolina": (35.240, -80.820, "Charlotte"),
    "Ohio": (39.495, -84.385, "Middletown"),
    "Oklahoma": (35.512, -97.515, "Oklahoma City"),
    "Oregon": (45.562, -122.742, "Portland"),
    "Pennsylvania": (40.290, -76.928, "Enola"),
    "Rhode Island": (41.610, -71.440, "North Kingstown"),
    "Tennessee": (35.075, -90.075, "Memphis"),
    "Texas": (32.725, -97.380, "Fort Worth"),
    "Virginia": (36.875, -76.320, "Norfolk"),
    "Washington": (47.648, -122.382, "Seattle"),
    "West Virginia": (37.272, -81.215, "Bluefield"),
    "Wisconsin": (43.100, -88.062, "Butler"),
}
FARTHEST_FROM_TOWN_KM = 10
# The outlines are good to about a kilometre, and many yards lie on a shore or a border.
OUTLINE_TOLERANCE = 0.01
TABLE_ROW = re.compile(r'\{"([^"]+)", "([^"]+)", (\d+), ([\d.]+),')


@dataclass
class Yard:
    state: str
    name: str
    price: int
    multiplier: float
    lat: float
    lng: float
    town: str


def read_yards(table, sources):
    """Joins the rows of the table, a C++ header, with their sites."""
    rows = TABLE_ROW.findall(table.read_text())
    yards = [
        Yard(state, name, int(price), float(multiplier), *SITES[state])
        for state, name, price, multiplier in rows
    ]
    for yard in yards:
        _check(yard, sources)
    return yards


def _check(yard, sources):
    if sources.states[yard.state].distance(Point(yard.lng, yard.lat)) > OUTLINE_TOLERANCE:
        raise SystemExit(f"{yard.name} is not in {yard.state}")
    if not any(
        town.name == yard.town and distance_km(yard, town) < FARTHEST_FROM_TOWN_KM for town in sources.towns
    ):
        raise SystemExit(f"{yard.name} is not at {yard.town}")
