"""Flat shapes as signed distances in points (negative inside), which give bevels and outlines for free."""

import math
from dataclasses import dataclass
from functools import reduce
from typing import Callable

import cairo
import numpy as np

CURVE_STEPS = 12
GLYPH_SIZE = 100


@dataclass(frozen=True)
class Shape:
    distance: Callable
    bounds: tuple

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)), _hull(self, other))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)), self.bounds)

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)), self.bounds)

    def blend(self, other, fillet):
        """The union of two shapes with the inner corners filled in."""

        def distance(x, y):
            a, b = self.distance(x, y), other.distance(x, y)
            return np.minimum(a, b) - np.maximum(fillet - abs(a - b), 0) ** 2 / (4 * fillet)

        return Shape(distance, _hull(self, other))

    def grow(self, amount):
        left, top, right, bottom = self.bounds
        bounds = (left - amount, top - amount, right + amount, bottom + amount)
        return Shape(lambda x, y: self.distance(x, y) - amount, bounds)

    def outline(self, width):
        return Shape(lambda x, y: abs(self.distance(x, y)) - width / 2, self.grow(width / 2).bounds)

    def at(self, x, y, scale=1, turn=0):
        """Scales and turns the shape (clockwise, in degrees) about the origin, then moves it."""
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))

        def distance(px, py):
            u, v = (px - x) / scale, (py - y) / scale
            return self.distance(u * cos + v * sin, v * cos - u * sin) * scale

        corners = [(u * scale, v * scale) for u in self.bounds[::2] for v in self.bounds[1::2]]
        return Shape(distance, _extent([(x + u * cos - v * sin, y + u * sin + v * cos) for u, v in corners]))

    def mirrored(self, axis=0):
        """The shape together with its reflection in a vertical line."""
        left, top, right, bottom = self.bounds
        return self | Shape(
            lambda x, y: self.distance(2 * axis - x, y), (2 * axis - right, top, 2 * axis - left, bottom)
        )


def _extent(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def _hull(a, b):
    return _extent([a.bounds[:2], a.bounds[2:], b.bounds[:2], b.bounds[2:]])


def union(shapes):
    return reduce(Shape.__or__, shapes)


def disc(x, y, radius):
    return Shape(
        lambda px, py: np.hypot(px - x, py - y) - radius, (x - radius, y - radius, x + radius, y + radius)
    )


def oval(x, y, across, down):
    return polygon([(x + across * u, y + down * v) for u, v in (polar(1, a) for a in range(0, 360, 6))])


def rect(left, top, right, bottom, radius=0):
    def distance(x, y):
        u = abs(x - (left + right) / 2) - (right - left) / 2 + radius
        v = abs(y - (top + bottom) / 2) - (bottom - top) / 2 + radius
        return np.hypot(np.maximum(u, 0), np.maximum(v, 0)) + np.minimum(np.maximum(u, v), 0) - radius

    return Shape(distance, (left, top, right, bottom))


def _segment_distance(x, y, start, end):
    u, v, du, dv = x - start[0], y - start[1], end[0] - start[0], end[1] - start[1]
    along = np.clip((u * du + v * dv) / max(du * du + dv * dv, 1e-9), 0, 1)
    return np.hypot(u - along * du, v - along * dv)


def line(points, width):
    def distance(x, y):
        return reduce(np.minimum, (_segment_distance(x, y, a, b) for a, b in zip(points, points[1:])))

    return Shape(distance, _extent(points)).grow(width / 2)


def polygon(*contours):
    """Closed contours; one that is wound against the contour around it is a hole."""

    def distance(x, y):
        nearest, winding = np.inf, 0
        for points in contours:
            for a, b in zip(points, [*points[1:], points[0]]):
                nearest = np.minimum(nearest, _segment_distance(x, y, a, b))
                if a[1] != b[1]:
                    left_of_edge = x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
                    winding = winding + (((a[1] > y) != (b[1] > y)) & left_of_edge) * (
                        1 if b[1] > a[1] else -1
                    )
        return np.where(winding != 0, -nearest, nearest)

    return Shape(distance, _extent([point for points in contours for point in points]))


def polar(radius, degrees):
    """The point that lies so many degrees clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def arc(radius, start, end, width):
    return line([polar(radius, angle) for angle in np.linspace(start, end, 3 * CURVE_STEPS)], width)


def curve(a, b, c, d):
    """Points along a cubic Bezier curve."""
    t = np.linspace(0, 1, CURVE_STEPS)[:, None]
    points = (1 - t) ** 3 * a + 3 * t * (1 - t) ** 2 * b + 3 * t**2 * (1 - t) * c + t**3 * d
    return [tuple(point) for point in points]


def symmetric(right_half):
    """A polygon from its right half, mirrored in x = 0."""
    return polygon(right_half + [(-x, y) for x, y in reversed(right_half)])


def star(outer, inner, tips=5):
    return polygon([polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)])


def lettering(text, x, y, size):
    """Text in the game's heavy face, with its ink centred on the point."""
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    context.select_font_face("Lato Black")
    context.set_font_size(GLYPH_SIZE)
    context.set_tolerance(0.3)
    context.text_path(text)
    contours = []
    for kind, point in context.copy_path_flat():
        if kind == cairo.PATH_MOVE_TO:
            contours.append([])
        if point:
            contours[-1].append(point)
    glyphs = polygon(*(points for points in contours if len(points) > 2))
    left, top, right, bottom = glyphs.bounds
    return glyphs.at(-(left + right) / 2, -(top + bottom) / 2).at(x, y, size / GLYPH_SIZE)
