"""Roofs for a Block, their coverings, and what stands on them."""

import numpy as np

from pictures.architecture import palette
from pictures.architecture.patchwork import bond, divide, patchwork, polygons, posts, shade, spread
from pictures.architecture.walls import Block, Outline, brick
from pictures.kit.solids import box, lathe, placed, rod

EAVES = 4


class Slope:
    """A roof face between an eave and a parallel ridge, each given from left to right as seen from outside."""

    def __init__(self, eave, ridge):
        self.origin, right = np.array(eave, float)
        self.width = np.linalg.norm(right - self.origin)
        self.along = (right - self.origin) / self.width
        self.ridge = [float((np.array(end) - self.origin) @ self.along) for end in ridge]
        climb = np.array(ridge[0]) - self.origin - self.along * self.ridge[0]
        self.run = np.linalg.norm(climb)
        self.up = climb / self.run
        self.normal = np.cross(self.along, self.up)

    def at(self, u, v, lift=0.0):
        return tuple(self.origin + self.along * u + self.up * v + self.normal * lift)

    def span(self, v):
        share = v / self.run
        return self.ridge[0] * share, self.width + (self.ridge[1] - self.width) * share

    def reach(self, u):
        """How far up the face goes above a place on the eave."""
        left = u / self.ridge[0] if self.ridge[0] > 0.01 else 1
        right = (self.width - u) / (self.width - self.ridge[1]) if self.width - self.ridge[1] > 0.01 else 1
        return self.run * min(1, left, right)

    def fill(self, colour):
        top = [self.at(u, self.run) for u in reversed(self.ridge)]
        polygons([[self.at(0, 0), self.at(self.width, 0), *top]], colour)


def tiles(colour=palette.SLATE):
    def cover(slope):
        slope.fill(shade(colour, 0.55))
        faces = []
        for row, (low, top) in enumerate(divide(0, slope.run, 4.2)):
            for a, b in bond(*slope.span((low + top) / 2), 5.4, row):
                corners = (a + 0.3, low, 0.8), (b, low, 0.8), (b, top - 0.1, 0.15), (a + 0.3, top - 0.1, 0.15)
                faces.append([slope.at(*corner) for corner in corners])
        patchwork(faces, colour, 0.09)

    cover.ridge = shade(colour, 0.8)
    return cover


def sheets(colour=palette.ZINC, width=7, seam=None):
    def cover(slope):
        slope.fill(colour)
        panels = []
        for a, b in divide(0, slope.width, width):
            corners = (a, 0), (b, 0), (b, slope.reach(b)), (a, slope.reach(a))
            panels.append([slope.at(u, v, 0.1) for u, v in corners])
            if slope.reach(a) > 1:
                rod(slope.at(a, 0, 0.3), slope.at(a, slope.reach(a), 0.3), 0.45, cover.ridge)
        patchwork(panels, colour, 0.05)

    cover.ridge = seam or shade(colour, 0.88)
    return cover


def glazing():
    return sheets(palette.SKY_GLASS, seam=palette.WHITE)


def gable_roof(block, rise, covering, across=False, trim=palette.WHITE, eaves=EAVES):
    """The ridge runs along the track, or across it with the gable to the front."""
    length, depth = (block.depth, block.length) if across else (block.length, block.depth)
    with block.front() if across else block.left(), placed(0, 0, block.height):
        block.cladding(Outline(depth, 0, rise))
        low, near, far = 0.6 - eaves * rise / (depth / 2), -eaves, length + eaves
        ridge = (depth / 2, far, rise + 0.6), (depth / 2, near, rise + 0.6)
        covering(Slope(((-eaves, far, low), (-eaves, near, low)), ridge))
        covering(Slope(((depth + eaves, near, low), (depth + eaves, far, low)), ridge[::-1]))
        rod(*ridge, 1.3, covering.ridge)
        for x in (-eaves, depth + eaves):
            rod((x, near, low - 0.4), (x, far, low - 0.4), 0.8, trim)
            for end in ridge:
                rod((x, end[1], low), end, 1.15, trim)


def hip_roof(block, rise, covering, trim=palette.WHITE, eaves=EAVES, inset=None):
    """With an inset of less than half the depth the top is flat, as on a mansard."""
    (x0, x1), (y0, y1) = block.grown(eaves)
    inset = inset or min(x1 - x0, y1 - y0) / 2
    low, high = block.z[1] + 1, block.z[1] + 1 + rise
    foot = [(x0, y0, low), (x1, y0, low), (x1, y1, low), (x0, y1, low)]
    inward = (1, 1), (-1, 1), (-1, -1), (1, -1)
    top = [(x + inset * dx, y + inset * dy, high) for (x, y, _), (dx, dy) in zip(foot, inward)]
    box((x0 - 0.4, x1 + 0.4), (y0 - 0.4, y1 + 0.4), (low - 1.8, low - 0.05), trim, bevel=0.3)
    polygons([top], shade(covering.ridge, 1.15))
    for i in range(4):
        covering(Slope((foot[i - 1], foot[i]), (top[i - 1], top[i])))
        rod(foot[i], top[i], 1.1, covering.ridge)
        if not np.allclose(top[i - 1], top[i]):
            rod(top[i - 1], top[i], 1.2, covering.ridge)


def flat_roof(block, coping=palette.SANDSTONE, deck="#747A82"):
    (x0, x1), (y0, y1) = block.grown(1.2)
    z = (block.z[1] - 0.5, block.z[1] + 3)
    box(block.x, block.y, (z[0], z[0] + 1), deck)
    for y in (y0, y1 - 3):
        box((x0, x1), (y, y + 3), z, coping, bevel=0.3)
    for x in (x0, x1 - 3):
        box((x, x + 3), (y0 + 3, y1 - 3), z, coping, bevel=0.3)


def sawtooth_roof(block, teeth, rise, covering):
    (y0, y1), low = block.y, block.z[1] + 0.3
    for a, b in divide(*block.x, block.length / teeth):
        crest = a + 0.25 * (b - a)
        ridge = (crest, y1, low + rise), (crest, y0, low + rise)
        glazing()(Slope(((a, y1, low), (a, y0, low)), ridge))
        covering(Slope(((b, y0, low), (b, y1, low)), ridge[::-1]))
        polygons([[(a, y0, low), (b, y0, low), ridge[1]]], palette.CREAM)
        for end in (a, y0, low), (b, y0, low), ridge[0]:
            rod(end, ridge[1], 0.9, palette.WHITE)


def canopy(x, height, reach, covering, trim=palette.WHITE, pillars=palette.GREEN):
    """A lean-to on pillars with a toothed valance, in a wall's frame."""
    low = height - 0.25 * reach
    covering(Slope([(end, -reach, low) for end in x], [(end, 0, height) for end in x]))
    rod((x[0], -reach, low), (x[1], -reach, low), 0.7, trim)
    for end in x:
        rod((end, -reach, low), (end, 0, height), 0.7, trim)
    teeth = [
        [(u, -reach, low - drop) for u, drop in ((a, 0), (a, 2.2), ((a + b) / 2, 3.6), (b, 2.2), (b, 0))]
        for a, b in divide(*x, 2.8)
    ]
    polygons(teeth, trim)
    for u in posts(x[0] + 1.5, x[1] - 1.5, 30) if pillars else ():
        rod((u, 1.5 - reach, 0), (u, 1.5 - reach, low), 0.8, pillars)


def chimney(x, y, z, colour=palette.RED_BRICK):
    Block((x - 4.5, x + 4.5), (y - 3.5, y + 3.5), z, brick(colour)).band(z[1] - z[0] - 1, 2.2)
    for pot in spread(x - 4.4, x + 4.4, 2):
        pipe(pot, y, (z[1], z[1] + 5.5), 1.5, "#BC6238")


def pipe(x, y, z, radius, colour=palette.IRON):
    lathe(
        x, y, [(radius, z[0]), (radius, z[1] - 1), (radius * 1.25, z[1] - 1), (radius * 1.25, z[1])], colour
    )
    lathe(x, y, [(radius * 0.85, z[1]), (radius * 0.85, z[1] + 0.1)], "#141414")


def ventilator(x, y, z, colour=palette.ZINC):
    lathe(x, y, [(2.4, z - 3), (2.4, z + 5), (4.4, z + 5), (0.2, z + 8.5)], colour)


def finial(x, y, z, colour=palette.BRASS):
    lathe(x, y, [(1.6, z - 1), (0.6, z + 2), (1.8, z + 4), (0.6, z + 6), (0.15, z + 11)], colour)


def air_conditioner(x, y, z):
    box((x - 8, x + 8), (y - 5, y + 5), (z, z + 6), "#C3C8CC", bevel=0.5)
    for fan in (x - 3.9, x + 3.9):
        pipe(fan, y, (z + 5, z + 6.8), 2.7, palette.ZINC)
