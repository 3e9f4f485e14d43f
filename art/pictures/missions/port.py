"""The quay: its container crane, its stacks of cargo and its vehicles."""

import random

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import divide, posts, spread
from pictures.kit.solids import box, placed, rod
from pictures.architecture.walls import Block, brick
from pictures.roadside import vehicles

FLOOR = 2
CONTAINER_HEIGHT = 21.3
CONTAINER_PAINTS = ("#C23A26", "#2563B0", "#E8A51C", "#1F8A5A", "#E06A1A", "#C4C9CE", "#1C93A8", "#7A3428")
CRANE_RED = "#D8432A"


def container_stack(x, y, z, count):
    chance = random.Random(int(13 * x + 7 * y))
    for tier, paint in enumerate(chance.sample(CONTAINER_PAINTS, count)):
        props.container(x, y, z + tier * CONTAINER_HEIGHT, paint)


def apron(length, depth):
    props.paving((0, length), (0, depth), FLOOR, palette.CONCRETE, 26)
    for start, _ in divide(3, length, 16):
        box((start, start + 9), (2.5, 4.5), (FLOOR, FLOOR + 0.1), palette.YELLOW)


def portal(x, y, height):
    for along in x:
        for across in y:
            box((along - 4, along + 4), (across - 4, across + 4), (10, height), CRANE_RED, bevel=0.7)
            box(
                (along - 13, along + 13), (across - 4, across + 4), (FLOOR + 1, 11), palette.YELLOW, bevel=1.5
            )
        for level in (72, height - 7):
            box((along - 3, along + 3), y, (level, level + 7), CRANE_RED, bevel=0.6)
        for across in y:
            rod((along, across, 76), (along, sum(y) / 2, height - 4), 2, CRANE_RED)
    for across in y:
        for level in (14, height - 7):
            box(x, (across - 3, across + 3), (level, level + 7), CRANE_RED, bevel=0.6)
    props.ladder(x[0], y[0] - 5, (12, height), palette.WHITE)


def container_crane(middle):
    height, peak = 124, (middle, 140, 186)
    portal((middle - 38, middle + 38), (34, 140), height)
    for x in (middle - 10, middle + 10):
        for stripe, span in enumerate(divide(4, 300, 37)):
            paint = palette.WHITE if stripe > 3 and stripe % 2 == 0 else CRANE_RED
            box((x - 2.5, x + 2.5), span, (height, height + 8), paint)
            rod((middle, span[1] - 2, height + 4), (x, span[1] - 2, height + 4), 1.5, CRANE_RED)
        props.railing([(x, 60), (x, 298)], height + 8, 6, palette.YELLOW, gap=14)
        for y, radius in (140, 2.4), (56, 1.4), (215, 0.7), (290, 0.7):
            rod((x, y, height + 8), peak, radius, CRANE_RED)
        rod((x, 92, height), (x, 92, 62), 0.5, palette.IRON)
    box((middle - 20, middle + 20), (8, 52), (height + 8, height + 28), "#D2D6DA", bevel=1.2)
    with placed(middle, 8, height + 8):
        openings.sign(0, 5, 32, "PORT 7", 10, palette.BLUE)
    box((middle - 25, middle + 25), (86, 98), (59, 63), palette.YELLOW, bevel=0.6)
    props.container(middle - 26, 81.5, 38, CONTAINER_PAINTS[1])


def harbour_office():
    apron(290, 160)
    house = Block((20, 128), (44, 132), (FLOOR, 62), brick()).quoins().band(0, 5).band(33)
    roofs.gable_roof(house, 26, roofs.sheets(palette.COPPER))
    with house.front():
        openings.windows(6, 102, 5, 41, height=12)
        for x in (24, 84):
            openings.roller_door(x, 26, 25, palette.BLUE, palette.WHITE)
        openings.door(54, colour=palette.BLUE)
    with house.left():
        openings.windows(8, 80, 3, 11, arched=True)
        openings.sign(44, 41, 62, "SEAPORT", 12, palette.BLUE)
        openings.clock(44, 68, 6.5, palette.BLUE)
    for x in spread(*house.x, 3):
        roofs.ventilator(x, 88, 88)
    for y in (34, 140):
        box((140, 288), (y - 1, y + 1), (FLOOR, FLOOR + 1), palette.IRON)
    container_crane(216)
    container_stack(190, 108, FLOOR, 1)
    props.crates(24, 20, FLOOR)
    props.barrels(104, 20, FLOOR, palette.RED)
    props.floodlight(8, 10, FLOOR, 52)


def cargo_stacks():
    apron(250, 130)
    for bay, tiers in enumerate(("0122", "1223", "0232", "1121")):
        for row, count in enumerate(tiers):
            container_stack(12 + 58 * bay, 18 + 26 * row, FLOOR, int(count))
    props.crates(16, 24, FLOOR)
    props.barrels(46, 18, FLOOR)
    props.timber_stack(142, 24, FLOOR, 5, palette.PALE_TIMBER)
    props.barrels(164, 20, FLOOR, palette.YELLOW)
    props.floodlight(5, 124, FLOOR, 72)


def forklift():
    vehicles.wheels((-6, 8), 6.6, 3.2)
    box((-8, 13), (-6, 6), (2.5, 11), palette.YELLOW, bevel=1.6)
    box((-5, 7), (-5.5, 5.5), (22, 23), palette.YELLOW, bevel=0.4)
    box((1, 5), (-3, 3), (11, 16), palette.IRON, bevel=1)
    for y in (-4.8, 4.8):
        for x, top in (-10, 27), (-4.5, 22), (6.5, 22):
            rod((x, y, 3), (x, y, top), 0.7, palette.IRON)
    props.crate(-17, 0, 6, 11)


def quay_vehicles():
    apron(250, 130)
    for number, y in enumerate((40, 74, 108)):
        with placed(58, y, FLOOR):
            vehicles.lorry_cab(vehicles.PAINTS[number])
            props.container(-8, -10.5, 9, CONTAINER_PAINTS[number + 2], 47)
    for y in posts(23, 125, 34):
        box((12, 104), (y - 0.6, y + 0.6), (FLOOR, FLOOR + 0.1), palette.WHITE)
    for x, y, turn in (142, 34, 20), (196, 52, 90):
        with placed(x, y, FLOOR, turn):
            forklift()
    vehicles.parked(228, 36, 90, 3, FLOOR)
    for x, count in (126, 1), (186, 2):
        container_stack(x, 98, FLOOR, count)
    props.floodlight(112, 10, FLOOR)
