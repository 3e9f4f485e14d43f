"""The factory. The main line passes behind or in front of it, by the screen's shape, so it is long and low."""

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import divide, shade
from pictures.architecture.walls import Block, brick, corrugated
from pictures.kit.solids import lathe, rod

FLOOR = 2
# The game lets the smoke out at (370, 60) of the picture, which is where this puts the mouth.
STACK_X, STACK_Y, STACK_HEIGHT = 405, 60, 132


def smokestack():
    def ring(low, top, colour, extra=0.0):
        lathe(STACK_X, STACK_Y, [(14 - 5 * z / STACK_HEIGHT + extra, z) for z in (low, top)], colour)

    for course, (low, top) in enumerate(divide(FLOOR, STACK_HEIGHT - 1, 3.4)):
        painted = top > 92 and course // 3 % 2
        ring(low, top, palette.WHITE if painted else shade(palette.RED_BRICK, 0.88 + 0.08 * (course * 7 % 3)))
    for level in (56, 86):
        ring(level, level + 1.2, palette.IRON, 0.4)
    ring(STACK_HEIGHT - 4, STACK_HEIGHT, palette.DARK_SLATE, 1.4)
    ring(STACK_HEIGHT, STACK_HEIGHT + 0.1, "#101010", -1.5)


def gatehouse():
    office = Block((22, 96), (22, 92), (FLOOR, 62), brick()).quoins().band(0, 5).band(28)
    roofs.flat_roof(office)
    roofs.air_conditioner(66, 62, 62.5)
    roofs.ventilator(40, 72, 64)
    for side, width in office.sides():
        with side:
            openings.windows(6, width - 6, 3, 36, width=10)
            openings.door(width / 2, 12, 21, palette.BLUE)
            for x in (15, width - 15):
                openings.window(x, 10, 10, 12)
    with office.front():
        openings.sign(37, 63, 72, "IRONWORKS", 13, palette.BLUE)


def factory():
    props.paving((0, 524), (0, 124), FLOOR, palette.CONCRETE, 25)
    gatehouse()
    hall = (
        Block((96, 360), (30, 100), (FLOOR, 46), brick(palette.BROWN_BRICK))
        .band(0, 5)
        .band(41, 3)
        .pilasters(6)
    )
    roofs.sawtooth_roof(hall, 6, 19, roofs.sheets("#62788C"))
    with hall.front():
        for bay, (a, b) in enumerate(divide(0, hall.length, 44)):
            if bay % 3 == 1:
                openings.roller_door((a + b) / 2, 28, 30, palette.BLUE)
            else:
                openings.window((a + b) / 2, 12, 28, 21, panes=(5, 3))
    boilers = Block((368, 440), (24, 96), (FLOOR, 36), corrugated("#3E7FA6")).band(0, 5, palette.GREY_STONE)
    roofs.flat_roof(boilers, palette.WHITE)
    with boilers.front():
        openings.ribbon(6, 66, 16, 10)
    smokestack()
    for x in (464, 502):
        props.tank(x, 46, (FLOOR, 68), 16, "#CDD1D4", lid=palette.RED)
    rod((436, 26, 28), (502, 26, 28), 2, palette.YELLOW)
    for x in (120, 250, 330):
        props.crates(x, 13, FLOOR)
    for x, colour in (204, palette.RED), (394, palette.BLUE), (478, palette.YELLOW):
        props.barrels(x, 9, FLOOR, colour)
    props.timber_stack(18, 108, FLOOR)
    props.lamp(8, 8, FLOOR)
