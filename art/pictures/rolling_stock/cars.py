"""Freight and passenger cars."""

import random
from functools import partial

from pictures.architecture.patchwork import posts, shade, spread
from pictures.kit.materials import Paint, matt
from pictures.kit.solids import ball, box, lathe, lettering, placed, prism, rod, tube
from pictures.rolling_stock import fittings, running_gear
from pictures.rolling_stock.cab_units import meridian_stripes
from pictures.rolling_stock.hoods import INK, WHITE
from pictures.rolling_stock.hull import hull
from pictures.rolling_stock.running_gear import GREY, IRON, SAFETY_YELLOW, SIDES, SILVER, SOOT
from pictures.rolling_stock.skin import Skin
from pictures.rolling_stock.steam import coal
from pictures.rolling_stock.vehicle import DECK, HALF_WIDTH, LOWEST_STEP, SILL, Vehicle

WALL = 11.2
BARKS = "#7A4A26", "#8F5A2E", "#663C20"


def underframe(length, colour=IRON):
    box((0, length), (-HALF_WIDTH, HALF_WIDTH), (SILL, DECK), colour, 0.3)
    middle = sum(running_gear.bogies(length, inset=6)) / 2
    running_gear.couplers(length)
    box((20, length - 20), (-3, 3), (8.5, SILL), SOOT)
    rod((middle - 9, -8, 9.6), (middle + 7, -8, 9.6), 2.4, GREY)
    for side in SIDES:
        for x in (0.4, length - 4.4):
            stirrup = (x, SILL), (x, LOWEST_STEP + 0.2), (x + 4, LOWEST_STEP + 0.2), (x + 4, SILL)
            tube([(along, side * 11.6, z) for along, z in stirrup], 0.4, SAFETY_YELLOW)


def ladder(x, z, colour=SILVER, y=-11.7):
    for edge in (x, x + 3.6):
        rod((edge, y, z[0]), (edge, y, z[1]), 0.3, colour)
    for rung in posts(z[0] + 2, z[1] - 1, 3.6):
        rod((x, y, rung), (x + 3.6, y, rung), 0.28, colour)


def brake_wheel(x, z):
    rod((x, 4, DECK), (x, 4, z), 0.4, IRON)
    rod((x - 0.8, 4, z), (x, 4, z), 2.6, SAFETY_YELLOW)
    rod((x - 0.9, 4, z), (x, 4, z), 1.7, IRON)


def ribs(places, z, paint):
    for x in places:
        box((x - 0.55, x + 0.55), (-11.9, 11.9), z, paint, 0.2)


def placard(x, z, width, words, ink, ground=WHITE):
    box((x - width / 2, x + width / 2), (-12.05, 12.05), (z - 4.2, z + 4.2), ground, 0.2)
    lettering(words, (x, -12.15, z), 5, width - 3, ink)


def boxcar(colour, door, mark, length, top):
    underframe(length, shade(colour, 0.55))
    eaves, middle = top - 2, length / 2
    box((2, length - 2), (-WALL, WALL), (DECK, eaves), colour, 0.4)
    ribs(posts(8, length - 8, 8.4), (DECK, eaves), colour)
    for z in posts(DECK + 3, eaves - 3, 3.6):
        box((1.3, length - 1.3), (-9.6, 9.6), (z - 0.7, z + 0.7), colour, 0.35)
    gable = [(-11.9, eaves - 0.6), (11.9, eaves - 0.6), (11.9, eaves + 0.3), (0, top), (-11.9, eaves + 0.3)]
    prism(gable, "x", (1.4, length - 1.4), "#A9AFB6")
    for x in posts(2, length - 2, 9):
        prism([(y, z + 0.5) for y, z in gable[2:]], "x", (x - 0.45, x + 0.45), "#C4C9CE")
    box((middle - 13, middle + 13), (-12.1, 12.1), (DECK + 1, eaves - 2), door, 0.3)
    for z in posts(DECK + 4, eaves - 5, 3.4):
        box((middle - 11.5, middle + 11.5), (-12.5, 12.5), (z - 0.6, z + 0.6), door, 0.3)
    for z in (DECK + 0.6, eaves - 1.8):
        rod((middle - 14, -12.2, z), (middle + 38, -12.2, z), 0.45, IRON)
    placard(29, eaves - 10, 28, mark, shade(colour, 0.6))
    ladder(3, (DECK, eaves))
    brake_wheel(0.8, eaves - 6)


def tank_car(length, ladder_top):
    underframe(length)
    radius, middle, orange = 12.6, length / 2, "#F26A12"
    top = DECK + 2 * radius + 2
    axis, shell = top - radius, Paint("#D2D6DA", 0.3, streaks=0.08)
    rod((7, 0, axis), (length - 7, 0, axis), radius, shell)
    for x in (7, length - 7):
        ball((x, 0, axis), (5, radius, radius), shell)
    rod((middle - 12, 0, axis), (middle + 12, 0, axis), radius + 0.12, orange)
    for x in (17, length - 17):
        rod((x - 0.6, 0, axis), (x + 0.6, 0, axis), radius + 0.3, IRON)
        prism([(-11, DECK), (11, DECK), (8, axis - 6), (-8, axis - 6)], "x", (x - 4, x + 4), IRON, 0.3)
    lathe(middle, 0, [(4.6, top - 2), (4.6, top + 2.6), (3, top + 3.8), (0.2, top + 4)], orange)
    box((middle - 8, middle + 8), (-9, 9), (top - 1.2, top - 0.6), GREY)
    for y in (-9, 9):
        hoop = (-8, -1), (-8, 5), (8, 5), (8, -1)
        tube([(middle + x, y, top + z) for x, z in hoop], 0.4, SAFETY_YELLOW)
    ladder(middle - 1.8, (DECK, top - 3), IRON, -12.9)
    with placed(z=axis, roll=-18):
        for words, x in ("T 208", 36), ("SUNVALE", length - 36):
            lettering(words, (x, -radius - 0.1, 0), 5.4, 31, INK)
    fittings.end_rail(0.7, SAFETY_YELLOW)
    with placed(length - 0.7, turn=90):
        ladder(7.8, (DECK, ladder_top), SAFETY_YELLOW, 0)


def hopper_body(paint, length, top):
    """Sides that slope in to the chutes, on open end frames."""
    side = [
        (2, top),
        (2, top - 11),
        (22, DECK),
        (length - 22, DECK),
        (length - 2, top - 11),
        (length - 2, top),
    ]
    prism(side, "y", (-WALL, WALL), paint, 0.4)
    for x in spread(32, length - 32, 3):
        prism([(x - 10, SILL), (x - 2, 5.5), (x + 2, 5.5), (x + 10, SILL)], "y", (-10.6, 10.6), paint, 0.3)
    for x in (2.4, length - 6):
        for y in (-11.5, 11.5):
            ladder(x, (DECK, top - 1), y=y)
    brake_wheel(1.2, top - 8)


def coal_hopper(length, top):
    colour = "#1F5FB5"
    underframe(length, shade(colour, 0.6))
    hopper_body(colour, length, top)
    ribs(posts(22, length - 22, 9.8), (DECK, top), colour)
    box((1.4, length - 1.4), (-HALF_WIDTH, HALF_WIDTH), (top - 1.4, top + 0.2), shade(colour, 1.2), 0.3)
    box((3, length - 3), (-10.4, 10.4), (top, top + 0.3), SOOT)
    for x in (5, length / 2 + 3), (length / 2 - 3, length - 8):
        coal(x, top - 0.4)
    placard(length / 2, top - 10, 46, "COALBROOK", WHITE, INK)


def grain_hopper(length, top):
    skin, green = Skin(length, "#E3D9BC"), "#1C7A58"
    skin.band(0, 21, green)
    skin.band(22, 23.2, "#E8A420")
    skin.doors((22, length - 22), (DECK, top - 3), 22)
    skin.text("HARVEST", length / 2, 31, 8, green)
    underframe(length, shade(green, 0.7))
    hopper_body(skin.paint, length, top - 3)
    hull(skin.paint, (1.6, length - 1.6), 11.6, (top - 4.4, top), (8, 3.4), 0.3)
    for x in spread(8, length - 8, 6):
        lathe(x, 0, [(3.8, top - 1), (3.8, top + 1.2), (3, top + 1.9), (0.2, top + 2)], green)
    for side in SIDES:
        box((1, length - 1), (side * 5.4, side * 8), (top - 0.2, top + 0.2), GREY)


def container(x, z, colour, name):
    box(x, (-10.6, 10.6), z, colour, 0.3)
    for rib in posts(x[0] + 2, x[1] - 2, 3):
        box((rib - 0.7, rib + 0.7), (-11, 11), (z[0] + 1.2, z[1] - 1.2), colour, 0.25)
        box((rib - 0.7, rib + 0.7), (-9, 9), (z[1] - 1, z[1] + 0.25), colour, 0.2)
    for y in (-7, -2.4, 2.4, 7):
        rod((x[0] - 0.3, y, z[0] + 1), (x[0] - 0.3, y, z[1] - 1), 0.32, SILVER)
    lettering(name, (sum(x) / 2, -11.1, sum(z) / 2 + 1), 7.5, x[1] - x[0] - 12, WHITE)


def double_stack(length, top):
    colour, joint = "#E9B018", (top + DECK) / 2
    underframe(length, colour)
    well = [(8, DECK), (26, DECK), (33, 6), (length - 33, 6), (length - 26, DECK), (length - 8, DECK)]
    prism([*well, (length - 14, 20), (14, 20)], "y", (-11.8, 11.8), colour, 0.3)
    ribs(posts(36, length - 36, 10), (6, 20), shade(colour, 0.85))
    container((12, length / 2 - 0.6), (DECK, joint), "#1766B8", "AZURA")
    container((length / 2 + 0.6, length - 12), (DECK, joint), "#13866A", "PELAGO")
    container((5, length - 5), (joint + 0.3, top), "#D23A22", "TRANSORBIS")
    fittings.end_rail(0.7, WHITE)


def logs(x, top):
    chance, radius = random.Random(round(x[0])), 3.4
    for row, z in enumerate(posts(DECK + radius + 0.6, top - radius, 5.9)):
        for y in (-3.4, 3.4) if row % 2 else (-6.8, 0, 6.8):
            start, end = x[0] + chance.uniform(0, 3), x[1] - chance.uniform(0, 3)
            size = radius * chance.uniform(0.92, 1.1)
            rod((start, y, z), (end, y, z), size, matt(chance.choice(BARKS)), sides=9)
            for reach, share, colour in (0.1, 0.8, "#EBC888"), (0.15, 0.35, "#C99A58"):
                rod((start - reach, y, z), (end + reach, y, z), size * share, colour)


def log_car(loaded, length, top):
    green = "#17744A"
    underframe(length, green)
    for number, x in enumerate(spread(1, length - 1, 30)):
        box((x - 2, x + 2), (-11, 11), (DECK, DECK + 0.5), shade("#B58850", 0.85 + number * 7 % 5 * 0.06))
    for x in [*spread(4, length / 2, 3), *spread(length / 2, length - 4, 3)]:
        box((x - 1, x + 1), (-11, 11), (DECK, DECK + 1.4), green)
        for y in (-11.1, 11.1):
            box((x - 0.8, x + 0.8), (y - 0.8, y + 0.8), (DECK, top - 2), green, 0.2)
            box((x - 0.9, x + 0.9), (y - 0.9, y + 0.9), (top - 2, top), SAFETY_YELLOW, 0.2)
    # The bulkhead keeps the empty car as high as the loaded one.
    box((length - 2.4, length - 1), (-11, 11), (DECK, top), "#A67C48")
    for y in (-10.4, 0, 10.4):
        box((length - 3, length - 0.6), (y - 0.8, y + 0.8), (DECK, top + 0.4), green, 0.2)
    brake_wheel(1, 23)
    if loaded:
        logs((3, length / 2 - 1), top + 1)
        logs((length / 2 + 1, length - 4), top + 1)


def double_decker(length, top):
    skin, middle = Skin(length, "#CDD2D8"), length / 2
    meridian_stripes(skin)
    skin.band(top - 2.2, top + 2, "#98A0A9")
    skin.band(top - 16.5, top - 7.5, "#26384A")
    skin.windows((9, length - 9), (top - 15, top - 9), 16, 3)
    for x in (46, middle - 12), (middle + 12, length - 46):
        skin.windows(x, (17.5, 22.5), 4, 4, SILVER)
    skin.cab_door(middle - 3, (11, 29))
    skin.text("MERIDIAN", 40, 31.4, 5, "#087A78")
    running_gear.couplers(length)
    well = running_gear.bogies(length, inset=9)
    for x in (0.3, 5), (length - 5, length - 0.3):
        running_gear.steps(x, SILVER)
    hull(skin.paint, (0, length), HALF_WIDTH, (SILL, top), (7, 5), 0.4)
    box(well, (-11.9, 11.9), (6, SILL + 1), skin.paint, 0.6)
    box((-3, length + 3), (-5, 5), (top - 27, top - 7), IRON, 0.8)
    for y in (-4, -2, 0, 2, 4):
        rod((3, y, top - 0.1), (length - 3, y, top - 0.1), 0.45, SILVER)
    for x in (14, length - 32):
        fittings.roof_grille((x, x + 18), top + 0.3, 4.4, SILVER)


FREIGHT_BOX = (110, 93.5)
CARS = {
    "cargo-1": Vehicle(partial(boxcar, "#B23A24", "#96301E", "B H R"), FREIGHT_BOX),
    "cargo-2": Vehicle(tank_car, FREIGHT_BOX),
    "cargo-3": Vehicle(coal_hopper, FREIGHT_BOX),
    "cargo-4": Vehicle(partial(boxcar, "#EDAE1C", "#2E6E8E", "FROST"), FREIGHT_BOX),
    "cargo-5": Vehicle(grain_hopper, FREIGHT_BOX),
    "cargo-6": Vehicle(partial(log_car, True), FREIGHT_BOX),
    "cargo-6-empty": Vehicle(partial(log_car, False), FREIGHT_BOX),
    "cargo": Vehicle(double_stack, (110, 108.5)),
    "Amtrak-superliner": Vehicle(double_decker, (170, 133.5)),
}

PICTURES = {name: car.picture() for name, car in CARS.items()}
