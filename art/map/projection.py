"""Web Mercator. The world is a square from (0, 0) in the north-west to (1, 1) in the south-east."""

import numpy as np

# West, south, east, north: room to centre the state map on any yard, on any screen.
EXTENT = (-147.0, 4.0, -45.5, 61.0)
POINTS_AT_ZOOM_0 = 256
EARTH_RADIUS_KM = 6371


def project(lng, lat):
    return (np.asarray(lng) + 180) / 360, 0.5 - np.arcsinh(np.tan(np.radians(lat))) / (2 * np.pi)


def latitude_at(y):
    return np.degrees(np.arctan(np.sinh((0.5 - y) * 2 * np.pi)))


def points_across(zoom):
    """The width of the world in design points."""
    return POINTS_AT_ZOOM_0 * 2**zoom


def extent_corners():
    west, south, east, north = EXTENT
    return project(west, north), project(east, south)


def is_in_extent(lng, lat):
    west, south, east, north = EXTENT
    return west < lng < east and south < lat < north


def distance_km(a, b):
    """Between two things that have a lat and a lng, and are not far apart."""
    across = (a.lng - b.lng) * np.cos(np.radians((a.lat + b.lat) / 2))
    return EARTH_RADIUS_KM * np.radians(np.hypot(across, a.lat - b.lat))
