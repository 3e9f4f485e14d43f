"""The level-crossing barrier, built about the foot of its mast."""

import math

from pictures.architecture import openings, palette
from pictures.architecture.patchwork import divide, polygons
from pictures.kit.materials import glowing
from pictures.kit.solids import ball, box, lathe, rod

ARM = 84
PIVOT = 14
RAISED, ACROSS_TO_THE_RIGHT, ACROSS_TO_THE_LEFT = 90, 0, 180
WARNING_RED = "#E0241A"
LIT, UNLIT = glowing("#FF3A1E"), "#5E1612"


def crossbuck(z):
    for slope in (-1, 1):
        for reach, half, y, colour in (9, 2.1, -1.6, WARNING_RED), (8.3, 1.3, -1.8, palette.WHITE):
            corners = (-reach, -half), (reach, -half), (reach, half), (-reach, half)
            board = [
                (0.8 * u - 0.6 * slope * v, y + 0.03 * slope, z + 0.6 * slope * u + 0.8 * v)
                for u, v in corners
            ]
            polygons([board], colour)


def mast(lamp):
    box((-5, 5), (-5, 8), (0, 2.5), palette.CONCRETE, bevel=0.6)
    lathe(0, 0, [(2.4, 2.5), (2.2, 7), (1.1, 8), (1.1, 52), (2.2, 52.5), (1.8, 55), (0.1, 56)], palette.ZINC)
    box((-3.4, 3.4), (-4, 3), (PIVOT - 5, PIVOT + 4), palette.YELLOW, bevel=0.7)
    rod((-6, 0, 30), (6, 0, 30), 0.7, palette.IRON)
    for x in (-5.5, 5.5):
        rod((x, 0.5, 30), (x, -1.8, 30), 4, palette.IRON)
        openings.disc(x, 30, 2.7, 1.95, lamp)
    crossbuck(43)


def barrier(degrees):
    lamp = UNLIT if degrees == RAISED else LIT
    mast(lamp)

    def along(reach):
        return reach * math.cos(math.radians(degrees)), 6, PIVOT + reach * math.sin(math.radians(degrees))

    for stripe, (start, end) in enumerate(divide(0, ARM, ARM / 8)):
        rod(along(start), along(end), 2 - 0.07 * stripe, WARNING_RED if stripe % 2 else palette.WHITE)
    rod(along(-10), along(0), 1.2, palette.IRON)
    rod(along(-11), along(-5), 3, palette.IRON)
    rod((0, 8.5, PIVOT), (0, 0, PIVOT), 2.6, palette.IRON)
    ball(along(ARM), 2, lamp)
