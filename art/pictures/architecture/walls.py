"""Blocks of wall and their claddings.

A cladding, like a window or a sign, is drawn in a wall's own frame: x runs to the right as one
faces the wall, z up, and negative y comes out of it.
"""

from dataclasses import dataclass

from pictures.architecture import palette
from pictures.architecture.patchwork import bond, divide, patchwork, polygons, shade
from pictures.kit.solids import box, placed


@dataclass(frozen=True)
class Outline:
    """A rectangle with a gable of the given rise on top."""

    width: float
    height: float
    rise: float = 0

    def span(self, z):
        inset = max(0, z - self.height) / self.rise * self.width / 2 if self.rise else 0
        return inset, self.width - inset

    def top(self, x):
        return self.height + self.rise * (1 - abs(2 * x / self.width - 1))

    def courses(self, size):
        return divide(0, self.height + self.rise, size)

    def fill(self, colour):
        tops = [(x, -0.05, self.top(x)) for x in (self.width, self.width / 2, 0)]
        polygons([[(0, -0.05, 0), (self.width, -0.05, 0), *tops]], colour)


def brick(colour=palette.RED_BRICK, size=(6, 2.8), joint=palette.MORTAR, variety=0.13):
    def clad(outline):
        outline.fill(joint)
        bricks = [
            [
                (a + 0.2, -0.2, low + 0.4),
                (b - 0.2, -0.2, low + 0.4),
                (b - 0.2, -0.2, top),
                (a + 0.2, -0.2, top),
            ]
            for row, (low, top) in enumerate(outline.courses(size[1]))
            for a, b in bond(*outline.span(top), size[0], row)
        ]
        patchwork(bricks, colour, variety)

    return clad


def ashlar(colour=palette.SANDSTONE):
    return brick(colour, size=(10, 4.8), joint=shade(colour, 0.7), variety=0.06)


def plaster(colour=palette.CREAM):
    return lambda outline: outline.fill(colour)


def clapboard(colour=palette.CREAM):
    def clad(outline):
        outline.fill(shade(colour, 0.55))
        boards = []
        for low, top in outline.courses(3.2):
            (a, b), (c, d) = outline.span(low), outline.span(top - 0.5)
            boards.append([(a, -0.45, low), (b, -0.45, low), (d, -0.15, top - 0.5), (c, -0.15, top - 0.5)])
        patchwork(boards, colour, 0.035)

    return clad


def upright_strips(outline, size, left, right):
    """One face for each strip; left and right give an edge's share of the strip and its depth."""
    strips = []
    for start, end in divide(0, outline.width, size):
        (a, ay), (b, by) = ((start + (end - start) * share, y) for share, y in (left, right))
        strips.append([(a, ay, 0), (b, by, 0), (b, by, outline.top(b)), (a, ay, outline.top(a))])
    return strips


def planks(colour=palette.TIMBER):
    def clad(outline):
        outline.fill(shade(colour, 0.5))
        patchwork(upright_strips(outline, 3.8, (0.07, -0.3), (0.93, -0.3)), colour, 0.09)

    return clad


def corrugated(colour=palette.ZINC):
    def clad(outline):
        outline.fill(colour)
        polygons(upright_strips(outline, 3.6, (0, -0.06), (0.25, -0.6)), shade(colour, 1.08))
        polygons(upright_strips(outline, 3.6, (0.25, -0.6), (0.5, -0.06)), shade(colour, 0.82))

    return clad


class Block:
    """A clad box. The camera sees its front (low y) and its left (low x), so only these are dressed."""

    def __init__(self, x, y, z, cladding):
        self.x, self.y, self.z, self.cladding = x, y, z, cladding
        self.length, self.depth, self.height = (high - low for low, high in (x, y, z))
        box(x, y, z, palette.GREY_STONE)
        for side, width in self.sides():
            with side:
                cladding(Outline(width, self.height))

    def front(self):
        return placed(self.x[0], self.y[0], self.z[0])

    def left(self):
        return placed(self.x[0], self.y[1], self.z[0], turn=-90)

    def sides(self):
        return (self.front(), self.length), (self.left(), self.depth)

    def grown(self, margin):
        return tuple((low - margin, high + margin) for low, high in (self.x, self.y))

    def band(self, height, thickness=2, colour=palette.SANDSTONE, reach=0.9):
        """A plinth, string course or cornice, at a height above the block's foot."""
        box(*self.grown(reach), (self.z[0] + height, self.z[0] + height + thickness), colour, bevel=0.3)
        return self

    def corners(self):
        return (self.x[0], self.y[0], 1, 1), (self.x[1], self.y[0], -1, 1), (self.x[0], self.y[1], 1, -1)

    def corner_stone(self, corner, reach, z, colour):
        x, y, inward_x, inward_y = corner
        along = sorted((x - 0.7 * inward_x, x + reach[0] * inward_x))
        box(along, sorted((y - 0.7 * inward_y, y + reach[1] * inward_y)), z, colour, bevel=0.25)

    def quoins(self, colour=palette.SANDSTONE):
        for corner in self.corners():
            for row, (low, top) in enumerate(divide(*self.z, 4.6)):
                self.corner_stone(corner, (4.6, 2.4) if row % 2 else (2.4, 4.6), (low, top - 0.3), colour)
        return self

    def corner_boards(self, colour=palette.WHITE):
        for corner in self.corners():
            self.corner_stone(corner, (1.6, 1.6), self.z, colour)
        return self

    def pilasters(self, bays, colour=palette.SANDSTONE):
        with self.front():
            for x in (self.length * bay / bays for bay in range(bays + 1)):
                box((x - 1.8, x + 1.8), (-1.5, 1), (0, self.height - 0.2), colour, bevel=0.3)
        return self
