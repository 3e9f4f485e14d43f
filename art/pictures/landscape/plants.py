"""Trees, bushes and lawns. At scale 1 a tree is about 105 across."""

import math

import numpy as np

from pictures.architecture import palette
from pictures.architecture.patchwork import patchwork, polygons, posts, shade
from pictures.kit.materials import matt
from pictures.kit.solids import ball, box, lathe, mesh, rod

BARK = matt("#80502E")
HEARTWOOD = "#E3BC7C"
SUMMER = ("#2F8A22", "#47A52A", "#63BA34", "#8BD048")
SPRING = ("#679E1A", "#86B822", "#A2CA30", "#C2DC50")
AUTUMN = ("#D85E10", "#EE8214", "#F6A21E", "#FAC63A")
BLOSSOM = ("#3E9628", "#58AE30", "#E2588A", "#F6A8C4")
NEEDLES = ("#17643A", "#1F7C3E", "#2E9444", "#4CAA4C")
UP = np.array([0, 0, 1.0])
# Rings of a crown's clumps: how many, distance from the trunk, height, radius.
CROWN = ((1, 0, 78, 27), (8, 35, 66, 15), (6, 25, 87, 16), (2, 8, 105, 17))


def unit(vector):
    return vector / np.linalg.norm(vector)


def leaves(lots, colours):
    for lot, colour in zip(lots, colours):
        corners = [tuple(corner) for leaf in lot for corner in leaf]
        mesh(corners, [range(i, i + 4) for i in range(0, len(corners), 4)], matt(colour), shadow=False)


def foliage(clumps, colours, rng, leaf=2.5):
    """Solid clumps covered in leaves, which grow paler towards the top of each."""
    lots = [[] for _ in colours]
    for centre, radius in clumps:
        ball(tuple(centre), radius, matt(colours[0]))
        for _ in range(int(11 * (radius / leaf) ** 2)):
            outward = unit(rng.normal(size=3))
            facing = unit(outward + 0.3 * rng.normal(size=3) + 0.2 * UP)
            along = unit(np.cross(facing, rng.normal(size=3))) * leaf * rng.uniform(0.8, 1.25)
            across = 0.62 * np.cross(facing, along)
            middle = centre + outward * (radius + leaf * rng.uniform(0.1, 0.8))
            lot = int(np.clip(1.5 + 1.2 * outward[2] + 0.65 * rng.normal(), 0, len(colours) - 1))
            lots[lot].append([middle - along, middle - across, middle + along, middle + across])
    leaves(lots, colours)


def bole(x, y, height, scale):
    flare = (7.5, 0), (6, 3), (5.2, 9)
    lathe(x, y, [(r * scale, z * scale) for r, z in (*flare, (5, height))], BARK)
    for angle in np.arange(5) * math.tau / 5 + 0.5:
        toe = x + 9 * scale * math.cos(angle), y + 9 * scale * math.sin(angle), -scale
        rod((x, y, 7 * scale), toe, 1.9 * scale, BARK)


def broadleaf(x=0, y=0, scale=1.0, colours=SUMMER, seed=1):
    rng = np.random.default_rng(seed)
    bole(x, y, 60, scale)
    clumps = []
    for count, reach, height, radius in CROWN:
        for angle in (np.arange(count) + rng.uniform(0, 0.4, count) + rng.uniform()) * math.tau / count:
            offset = np.array([reach * math.cos(angle), reach * math.sin(angle), height + rng.uniform(-5, 5)])
            clumps.append(((x, y, 0) + offset * scale, radius * scale * rng.uniform(0.85, 1.08)))
    for centre, _ in clumps[1:9:2]:
        rod((x, y, 34 * scale), tuple(centre), 2.2 * scale, BARK)
    foliage(clumps, colours, rng, leaf=1.2 + 1.4 * scale)


def conifer(x=0, y=0, scale=1.0, seed=1):
    rng = np.random.default_rng(seed)
    bole(x, y, 60, scale)
    lots = [[] for _ in NEEDLES]
    for tier in np.linspace(0, 1, 7):
        radius, foot = (50 - 39 * tier) * scale, (38 + 112 * tier) * scale
        rise = (36 - 13 * tier) * scale
        lathe(x, y, [(0.8 * radius, foot + 2 * scale), (0.1, foot + rise)], matt(NEEDLES[0]))
        for _ in range(int(19 * radius)):
            angle, out = rng.uniform(0, math.tau), rng.uniform(0.1, 1) ** 0.5
            outward = np.array([math.cos(angle), math.sin(angle), 0])
            bough = 1 + 0.09 * math.sin(angle * round(13 - 7 * tier) + 20 * tier)
            tip = (x, y, foot + rise * (1 - out)) + outward * radius * out * bough
            along = (
                unit(outward - UP * rng.uniform(0.4, 1.0) + 0.22 * rng.normal(size=3)) * 8.5 * scale**0.6
            )
            across = unit(np.cross(along, UP)) * 1.5 * scale**0.6
            lot = int(np.clip(5.4 * out - 2 + 0.55 * rng.normal(), 0, len(NEEDLES) - 1))
            lots[lot].append([tip, tip - 0.6 * along - across, tip - along, tip - 0.6 * along + across])
    leaves(lots, NEEDLES)


def stump():
    bole(0, 0, 13, 1.25)
    for ring, radius in enumerate((5.5, 4, 3.2, 1.9, 1.1)):
        lathe(0, 0, [(radius, 16), (radius, 16.4 + 0.05 * ring)], shade(HEARTWOOD, 0.76 if ring % 2 else 1))
    rng = np.random.default_rng(4)
    places = np.column_stack([rng.normal(0, 10, (36, 2)), np.full(36, 0.4)])
    patchwork(
        [[tuple(place + rng.normal(0, 1.3, 3) * (1, 1, 0.1)) for _ in range(3)] for place in places],
        HEARTWOOD,
    )


def bush(x, y, z=0, radius=6, colours=SUMMER):
    rng = np.random.default_rng(int(abs(7 * x + y)))
    foliage([(np.array([x, y, z + 0.7 * radius]), radius)], colours, rng, leaf=1.5)


def hedge(start, end, radius=5, colours=SUMMER):
    for share in posts(0, 1, 1.25 * radius / math.dist(start, end)):
        bush(*(a + (b - a) * share for a, b in zip(start, end)), 0, radius, colours)


def planter(x, y, z=0):
    box((x - 4, x + 4), (y - 4, y + 4), (z, z + 4), palette.SANDSTONE, bevel=0.4)
    bush(x, y, z + 3, 3.6, BLOSSOM)


def lawn(x, y, colour=palette.LAWN, speckle=0.12):
    """A plot of grass or bare earth with a ragged edge."""
    rng = np.random.default_rng(int(x[1] + y[1]))
    polygons([[(x[0], y[0], 0.2), (x[1], y[0], 0.2), (x[1], y[1], 0.2), (x[0], y[1], 0.2)]], colour)
    count = int((x[1] - x[0]) * (y[1] - y[0]) / 9)
    places = rng.uniform((x[0] - 1.5, y[0] - 1.5, 0.25), (x[1] + 1.5, y[1] + 1.5, 0.4), (count, 3))
    fleck = np.array([(-1.2, -0.6, 0), (0.6, -1.2, 0), (1.2, 0.6, 0), (-0.6, 1.2, 0)])
    patchwork([[tuple(corner) for corner in place + fleck] for place in places], colour, speckle)
