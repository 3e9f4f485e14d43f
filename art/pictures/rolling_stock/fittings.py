"""Small parts that sit on decks, roofs and noses."""

from pictures.architecture.patchwork import posts, spread
from pictures.kit.materials import glowing, metal
from pictures.kit.solids import ball, box, lathe, placed, rod, tube
from pictures.rolling_stock.running_gear import GREY, IRON, SIDES, SILVER, SOOT
from pictures.rolling_stock.vehicle import DECK

BRASS = metal("#F0BC48")
LAMP = glowing("#FFF1B8", 0.9)
RAIL_HEIGHT, RAIL_RADIUS, RAIL_OUT = 7.5, 0.4, 11.4


def fan(x, z, radius=4.4, colour=GREY, y=0):
    lathe(x, y, [(radius + 0.5, z - 1), (radius + 0.3, z + 1.2)], colour)
    lathe(x, y, [(radius - 0.4, z), (radius - 0.4, z + 1.3)], SOOT)
    for turn in range(10, 190, 45):
        with placed(x, y, z + 1.3, turn):
            box((0.5 - radius, radius - 0.5), (-0.28, 0.28), (0, 0.2), SILVER)
    lathe(x, y, [(1.2, z), (1.1, z + 1.8)], SILVER)


def fans(x, z, count, radius=4.4, colour=GREY):
    for middle in spread(*x, count):
        fan(middle, z, radius, colour)


def stack(x, z, height=4, radius=1.8, colour=IRON):
    lathe(
        x,
        0,
        [(radius + 1, z - 1), (radius, z + 1), (radius, z + height - 0.7), (radius + 0.3, z + height)],
        colour,
    )
    lathe(x, 0, [(radius - 0.3, z), (radius - 0.3, z + height + 0.05)], "#050505")


def exhaust(x, z, size=(2.2, 4)):
    (along, across), rim = size, 0.6
    box((x - along, x + along), (-across, across), (z - 1, z + 2), GREY, 0.35)
    box((x - along + rim, x + along - rim), (rim - across, across - rim), (z, z + 2.05), "#050505")


def hatch(x, z, colour, half=5):
    box(x, (-half, half), (z - 1, z + 0.6), colour, 0.3)
    for end in (x[0] + 1.2, x[1] - 1.2):
        for side in SIDES:
            ball((end, side * (half - 1.2), z + 0.6), 0.45, IRON)


def roof_grille(x, z, half=5.5, colour=GREY):
    box(x, (-half, half), (z - 1, z + 0.5), colour, 0.2)
    box((x[0] + 0.6, x[1] - 0.6), (0.6 - half, half - 0.6), (z, z + 0.55), SOOT)
    for slat in posts(x[0] + 1.6, x[1] - 1.6, 2.2):
        box((slat - 0.3, slat + 0.3), (0.3 - half, half - 0.3), (z, z + 0.8), colour)


def horn(x, z, y=0):
    box((x + 3, x + 4.2), (y - 2, y + 2), (z - 1, z + 1.6), IRON)
    for offset, length in (-1.7, 3.4), (0, 5), (1.7, 4):
        rod((x + 4 - length, y + offset, z + 1.5), (x + 4, y + offset, z + 1.5), 0.95, BRASS, end_radius=0.3)


def beacon(x, z, y=0):
    lathe(x, y, [(1.1, z - 0.5), (1, z + 1.6), (0.4, z + 2.2)], glowing("#FF8A12", 0.5))


def bell(x, z):
    lathe(x, 0, [(1.9, z + 0.3), (1.3, z + 1.2), (1, z + 2.8), (0.3, z + 3.5)], BRASS)


def lamp(x, y, z, radius=1.2, depth=3, lens=LAMP):
    rod((x, y, z), (x + depth, y, z), radius + 0.45, SILVER)
    ball((x, y, z), (0.6, radius, radius), lens)


def twin_lamps(x, z, apart=1.5, radius=1.1):
    for side in SIDES:
        lamp(x, side * apart, z, radius)


def handrails(x, colour, floor=DECK):
    for y in (-RAIL_OUT, RAIL_OUT):
        rod((x[0], y, floor + RAIL_HEIGHT), (x[1], y, floor + RAIL_HEIGHT), RAIL_RADIUS, colour)
        for post in posts(*x, 10):
            rod((post, y, floor - 1), (post, y, floor + RAIL_HEIGHT + 0.2), RAIL_RADIUS - 0.05, colour)


def end_rail(x, colour, floor=DECK):
    top = floor + RAIL_HEIGHT
    for side in SIDES:
        hoop = (RAIL_OUT, floor - 1), (RAIL_OUT, top), (3, top), (3, floor - 1)
        tube([(x, side * y, z) for y, z in hoop], RAIL_RADIUS, colour)
    tube([(x, -3, top - 1), (x, 0, top - 2.4), (x, 3, top - 1)], 0.25, SILVER)


def pantograph(x, z, height, colour="#D8342A"):
    for end in (x - 6, x + 6):
        for side in SIDES:
            lathe(end, side * 4, [(1.1, z - 1), (0.8, z + 2)], "#D9D2C2")
        rod((end, -4, z + 2), (end, 4, z + 2), 0.5, colour)
    for side in SIDES:
        arm = (x + 6, side * 4, z + 2), (x - 6, side * 4, z + 2), (x + 9, side * 1.2, z + 2 + height / 2)
        tube([*arm, (x - 3, side * 3, z + 2 + height)], 0.5, colour)
    for strip in (x - 4, x - 2):
        bow = (-8, 0.8), (-6, 2.4), (6, 2.4), (8, 0.8)
        tube([(strip, y, z + height + rise) for y, rise in bow], 0.42, SILVER)
