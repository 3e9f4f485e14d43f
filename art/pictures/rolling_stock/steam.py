"""The articulated 4-8-8-4 steam locomotive and its tender."""

import math
import random

from pictures.architecture.patchwork import posts, spread
from pictures.kit.materials import Paint
from pictures.kit.solids import ball, box, lathe, placed, prism, rod, tube
from pictures.rolling_stock import fittings, running_gear
from pictures.rolling_stock.fittings import BRASS
from pictures.rolling_stock.hoods import WHITE
from pictures.rolling_stock.hull import End, hull
from pictures.rolling_stock.running_gear import GREY, IRON, RAIL_TOP, SIDES, SILVER, SOOT, STEEL
from pictures.rolling_stock.skin import Skin
from pictures.rolling_stock.vehicle import HALF_WIDTH, LOWEST_STEP, SILL

BLACK, RED, GOLD = "#2B3038", "#C4231C", "#F2BE3C"
JACKET, GRAPHITE = Paint("#27405A", 0.28, specular=0.6), Paint("#9299A2", 0.4)
DRIVER_RADIUS, DRIVER_PITCH = 9.4, 20
AXLE = RAIL_TOP + DRIVER_RADIUS
BOILER_RADIUS, BOILER_AXIS, RUNNING_BOARD = 11, 39, 29
CAB, TENDER_FRONT = (238, 270), 275


def driver(x):
    running_gear.wheels(x, DRIVER_RADIUS, RED)
    for turn in range(8):
        y, z = (4.9 * wave(turn * math.tau / 8) for wave in (math.cos, math.sin))
        rod((x + y, -9.1, AXLE + z), (x + y, 9.1, AXLE + z), 1.35, SOOT)


def engine(front):
    """A pair of cylinders and the eight coupled wheels behind them."""
    axles = spread(front + 20, front + 20 + 4 * DRIVER_PITCH, 4)
    for x in axles:
        driver(x)
    pins = [(x + 3, AXLE - 3.4) for x in axles]
    for side in SIDES:
        for z, radius in (AXLE + 1, 4.4), (AXLE + 8, 2.8):
            rod((front, side * 7.8, z), (front + 17, side * 7.8, z), radius, JACKET)
            rod((front - 0.8, side * 7.8, z), (front + 17.8, side * 7.8, z), radius - 1, STEEL)
        rod((front + 8, side * 8, AXLE + 8), (front + 12, side * 8, BOILER_AXIS - 4), 2, GRAPHITE)
        tube([(x, side * 10, z) for x, z in pins], 0.95, STEEL)
        links = (front + 17, AXLE + 1), (front + 31, AXLE + 1), pins[2], (front + 48, AXLE + 8)
        tube([(x, side * 11, z) for x, z in (*links, (front + 17, AXLE + 8))], 0.75, STEEL)
        for x, z in pins:
            ball((x, side * 10.4, z), 1.5, BRASS)


def boiler():
    def barrel(x, radius, paint):
        rod((x[0], 0, BOILER_AXIS), (x[1], 0, BOILER_AXIS), radius, paint)

    barrel((20, 56), BOILER_RADIUS, GRAPHITE)
    barrel((56, CAB[0]), BOILER_RADIUS + 0.2, JACKET)
    ball((20, 0, BOILER_AXIS), (3.4, 9.6, 9.6), GRAPHITE)
    for x in posts(56, 232, 25):
        barrel((x - 0.5, x + 0.5), BOILER_RADIUS + 0.45, BRASS)
    box((196, CAB[0]), (-10.8, 10.8), (22, BOILER_AXIS), GRAPHITE, 1)
    box((14, CAB[1]), (-6.5, 6.5), (8, 31), SOOT)
    box((16, CAB[0]), (-HALF_WIDTH, HALF_WIDTH), (RUNNING_BOARD, RUNNING_BOARD + 1.2), IRON)
    for side in SIDES:
        box((16, CAB[0]), (side * 11.8, side * 12.1), (RUNNING_BOARD - 0.3, RUNNING_BOARD + 1.1), WHITE)
        rod((22, side * 11, 44), (CAB[0], side * 11, 44), 0.4, SILVER)
        rod((60, side * 11.4, 33), (200, side * 11.4, 33), 0.7, "#C9773A")


def boiler_fittings():
    crown = BOILER_AXIS + BOILER_RADIUS
    for x in (33, 41):
        fittings.stack(x, crown, 6.5, 3.7, BLACK)
    for x in (76, 102), (150, 176):
        hull(JACKET, x, 5.8, (crown - 3, crown + 5), (3.4, 3), 3, bow=End(5, 2), stern=End(5, 2))
        for side in SIDES:
            arc = (5, crown + 1), (9.4, crown - 3.6), (11.7, BOILER_AXIS), (11.5, RUNNING_BOARD)
            tube([(sum(x) / 2, side * y, z) for y, z in arc], 0.5, GREY)
    ball((126, 0, crown), (6, 6, 5), BRASS)
    for x, y in (224, -2), (224, 2), (229, 0):
        lathe(x, y, [(1.5, crown - 1), (1.1, crown + 4), (1.5, crown + 4.6)], BRASS)
    fittings.bell(19, crown - 1)
    fittings.lamp(14.5, 0, BOILER_AXIS, 2.6, 4)


def front_deck():
    running_gear.plough(RED, 5)
    box((0, 3), (-HALF_WIDTH, HALF_WIDTH), (LOWEST_STEP, 15), RED, 0.4)
    box((1, 30), (-11, 11), (13, 15), IRON)
    for y in posts(-9, 9, 3):
        rod((-4 + abs(y) / 3, y, 8), (0, y, 14), 0.5, GOLD)
    box((8, 17), (-7, 7), (15, 27), BLACK, 1.2)
    fittings.end_rail(2, WHITE)
    for side in SIDES:
        prism([(5, 15), (7, 15), (18, 30), (16, 30)], "y", (side * 8, side * 11.6), IRON)
    running_gear.bogie(17, 2, IRON)


def coal(x, z):
    chance = random.Random(8)
    for _ in range(420):
        along, y = chance.uniform(*x), chance.uniform(-8, 8)
        heap = 4.5 * (1 - (y / 9) ** 2) * math.sin(math.pi * (along - x[0]) / (x[1] - x[0])) ** 0.4
        with placed(along, y, z + heap, chance.uniform(0, 90), pitch=chance.uniform(0, 90)):
            box((-1.3, 1.3), (-1.1, 1.1), (-1.1, 1.1), Paint("#1B1C20", 0.3, specular=0.7))


def tender(skin, length, top):
    hull(skin.paint, (TENDER_FRONT, length), HALF_WIDTH, (SILL + 1, top), (3, 3))
    skin.text("QUORVEL", (TENDER_FRONT + length) / 2, 32, 11, GOLD)
    for z in (20, top - 8):
        skin.patch((TENDER_FRONT + 5, length - 5), (z, z + 0.9), GOLD)
    box((TENDER_FRONT + 3, TENDER_FRONT + 66), (-9.6, 9.6), (top - 1, top + 1.5), SOOT, 0.4)
    coal((TENDER_FRONT + 5, TENDER_FRONT + 64), top + 1)
    for x in spread(TENDER_FRONT + 72, length - 6, 3):
        fittings.hatch((x - 5, x + 5), top, GREY, 6)
    running_gear.bogie(TENDER_FRONT + 18, 2)
    running_gear.bogie(length - 46, 5, pitch=15)


def big_boy(length, top):
    skin = Skin(length, BLACK)
    skin.band(0, 17, RED)
    front_deck()
    for front in (30, 130):
        engine(front)
    boiler()
    boiler_fittings()
    running_gear.bogie(254, 2, pitch=13)
    hull(skin.paint, CAB, HALF_WIDTH, (20, 54), (8, 5))
    skin.patch((CAB[0] - 1, CAB[1]), (50, 60), RED)
    skin.windows((CAB[0] + 5, CAB[1] - 8), (38, 46), 2, frame=GOLD)
    skin.text("4884", sum(CAB) / 2, 29, 6.4, GOLD)
    fittings.hatch((CAB[0] + 9, CAB[1] - 9), 54, IRON, 3.4)
    box((CAB[1] - 1, TENDER_FRONT + 1), (-8, 8), (16, 47), SOOT)
    tender(skin, length, top)
    running_gear.couplers(length)
