"""The container ship, with her stern at the lower left."""

import math
import random

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import divide, polygons, posts, shade
from pictures.kit.solids import ball, box, lathe, lettering, placed, rod
from pictures.architecture.walls import Block, plaster
from pictures.missions.port import container_stack

LENGTH, HALF_BEAM, DECK = 560, 52, 36
SHOULDER = 420
HULL, HOUSE = "#1B3F73", "#DADDE0"
STRAKES = ((0, 8, palette.RED), (8, 10, palette.WHITE), (10, DECK, HULL), (DECK, DECK + 3, palette.WHITE))
WATER = "#28A4BC"


def waterline(z):
    """The hull's outline at a height, from the stern along the near side and back along the far one."""
    rake = 1 - z / DECK
    stern = [(22 - 22 * math.cos(a) + 8 * rake, -30 - 22 * math.sin(a)) for a in posts(0, math.pi / 2, 0.25)]
    bow = [
        (SHOULDER + (LENGTH - SHOULDER - 26 * rake) * t, -HALF_BEAM * (1 - t**2.2))
        for t in posts(0, 1, 0.06)
    ]
    near = stern + bow
    return [(x, y, z) for x, y in near] + [(x, -y, z) for x, y in reversed(near[:-1])]


def hull():
    for low, top, colour in STRAKES:
        foot, head = waterline(low), waterline(top)
        polygons([[foot[i - 1], foot[i], head[i], head[i - 1]] for i in range(len(foot))], colour)
    polygons([waterline(DECK)], "#3F7D62")
    props.railing([(x, y) for x, y, _ in waterline(DECK)[::2]], DECK + 2, 6, gap=12)
    lettering("NORTHERN LARK", (250, -HALF_BEAM - 0.3, 23), 15, 230, palette.WHITE)
    for x in posts(34, 104, 14):
        with placed(x, -HALF_BEAM, 0):
            openings.round_window(0, 27, 1.8)


def ripples():
    chance = random.Random(3)
    for _ in range(150):
        x, out = chance.uniform(-20, LENGTH - 90), chance.expovariate(1 / 7)
        y, half = -HALF_BEAM - min(out, 20), chance.uniform(4, 13)
        crest = [(x - half, y, 0.2), (x, y - 0.9, 0.2), (x + half, y, 0.2), (x, y + 0.9, 0.2)]
        polygons([crest], "#CFEFF2" if out < 4 else shade(WATER, 1.2))


def deckhouse():
    house = (
        Block((48, 108), (-38, 38), (DECK, 96), plaster(HOUSE))
        .band(19, 1.5, HOUSE, 3)
        .band(39, 1.5, HOUSE, 3)
    )
    bridge = Block((66, 112), (-50, 50), (96, 114), plaster(HOUSE)).band(0, 2, palette.RED)
    roofs.flat_roof(bridge, HOUSE, "#8D989F")
    for side, width in house.sides():
        with side:
            for level in (7, 26, 46):
                for start, end in divide(4, width - 4, 11):
                    openings.glass((start + end) / 2, level, 5, 6, palette.ZINC, (1, 1))
    for side, width in bridge.sides():
        with side:
            openings.ribbon(2, width - 2, 7, 8)
    for low, top, colour in (DECK, 98, palette.YELLOW), (98, 108, HULL), (108, 114, palette.YELLOW):
        box((26, 50), (-12, 12), (low, top), colour, bevel=1.5)
    for y in (-5, 5):
        roofs.pipe(38, y, (114, 121), 3.2)
    props.trestle(92, 0, (114, 142), 4, 1.5, palette.WHITE, radius=0.7)
    rod((92, -12, 136), (92, 12, 136), 0.9, palette.WHITE)
    ball((86, -32, 121), 5, HOUSE)
    box((58, 96), (-52, -41), (60, 69), "#F26A12", bevel=4)
    for x in (64, 90):
        rod((x, -46, DECK), (x, -46, 74), 0.9, palette.WHITE)


def ship():
    hull()
    ripples()
    deckhouse()
    for bay, tiers in enumerate(("1222", "2233", "2332", "1122", "2232", "1221")):
        for row, count in enumerate(tiers):
            container_stack(124 + 57 * bay, -44 + 22.4 * row, DECK + 1, int(count))
    rod((505, 0, DECK), (505, 0, DECK + 52), 1.4, palette.WHITE)
    for x, y in (486, -18), (486, 18), (14, -26), (14, 26):
        lathe(x, y, [(5, DECK), (3, DECK + 3), (3, DECK + 6), (5, DECK + 8)], palette.IRON)
    props.flag(4, 0, DECK, 34, palette.BLUE)
