"""Reads TopoJSON, in which neighbours share the arcs between them."""

import json
from collections import defaultdict

import numpy as np
from shapely.geometry import LineString, Polygon
from shapely.ops import unary_union
from shapely.validation import make_valid


def parts(geometry, kind):
    """The polygons or lines of any geometry."""
    if isinstance(geometry, kind):
        return [] if geometry.is_empty else [geometry]
    return [part for member in getattr(geometry, "geoms", []) for part in parts(member, kind)]


def _members(feature):
    return feature["arcs"] if feature["type"].startswith("Multi") else [feature["arcs"]]


class Topology:
    def __init__(self, path):
        document = json.loads(path.read_text())
        transform = document["transform"]
        self._arcs = [
            np.cumsum(arc, axis=0) * transform["scale"] + transform["translate"] for arc in document["arcs"]
        ]
        self._objects = document["objects"]

    def features(self, layer):
        return [feature for feature in self._objects[layer]["geometries"] if feature["type"]]

    def area(self, feature):
        polygons = []
        for member in _members(feature):
            shell, *holes = (self._path(ring) for ring in member)
            if len(shell) > 3:
                polygons += parts(
                    make_valid(Polygon(shell, [hole for hole in holes if len(hole) > 3])), Polygon
                )
        return unary_union(polygons)

    def areas(self, layer):
        return [self.area(feature) for feature in self.features(layer)]

    def lines(self, layer):
        return [
            LineString(self._path(member)) for feature in self.features(layer) for member in _members(feature)
        ]

    def shared_edges(self, features, divides=lambda a, b: True):
        """The arcs that run between two of the features, where `divides` holds for the two."""
        sides = defaultdict(list)
        for feature in features:
            for index in {
                max(index, ~index) for member in _members(feature) for ring in member for index in ring
            }:
                sides[index].append(feature)
        return [
            LineString(self._arcs[index])
            for index, pair in sorted(sides.items())
            if len(pair) == 2 and divides(*pair)
        ]

    def _path(self, indices):
        arcs = [self._arcs[index] if index >= 0 else self._arcs[~index][::-1] for index in indices]
        return np.concatenate([arcs[0][:1]] + [arc[1:] for arc in arcs])
