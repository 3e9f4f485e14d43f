"""Writes geography.bin, which src/yard/maps/view/geography.cpp reads.

Everything is a number of 7 bits a byte, low bits first, with the top bit set while more follow. A point is
its x and y on a grid over the world, each as the step from the point before it in the file; a step's lowest
bit is its sign.

    file    the extent's two corners, five layers, the count of places, the places
    layer   the count of paths, then for each the count of its points, and the points
    place   a point, its kind, its least zoom in hundredths, the length of its name, the name in UTF-8

The paths of the water are closed, and islands run the other way round.
"""

import math

import numpy as np
from shapely.geometry import Polygon
from shapely.geometry.polygon import orient

from projection import extent_corners, project

GRID = 2**21


class _Writer:
    def __init__(self):
        self.bytes = bytearray()
        self._last = (0, 0)

    def number(self, value):
        while value >= 0x80:
            self.bytes.append(value & 0x7F | 0x80)
            value >>= 7
        self.bytes.append(value)

    def point(self, x, y):
        point = (round(x * GRID), round(y * GRID))
        for value, last in zip(point, self._last):
            self.number(2 * abs(value - last) + (value < last))
        self._last = point

    def layer(self, shapes):
        paths = [path for shape in shapes for path in _paths(shape)]
        self.number(len(paths))
        for path in paths:
            self.number(len(path.coords))
            for point in zip(*project(*np.array(path.coords).T)):
                self.point(*point)

    def place(self, place):
        self.point(*project(place.lng, place.lat))
        name = place.name.encode()
        for value in (place.kind, math.ceil(place.min_zoom * 100), len(name)):
            self.number(value)
        self.bytes += name


def _paths(shape):
    if not isinstance(shape, Polygon):
        return [shape]
    area = orient(shape)
    return [area.exterior, *area.interiors]


def write_geography(path, shapes, places):
    writer = _Writer()
    for corner in extent_corners():
        writer.point(*corner)
    for layer in vars(shapes).values():
        writer.layer(layer)
    writer.number(len(places))
    for place in places:
        writer.place(place)
    path.write_bytes(writer.bytes)
