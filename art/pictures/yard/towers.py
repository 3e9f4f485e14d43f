"""The yard's control tower and the junction's, three levels of each.

The yard tower is drawn over the trains that pass behind it, so its y + z stays below 171.
"""

import math

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import posts
from pictures.architecture.walls import Block, ashlar, brick, clapboard, corrugated, planks, plaster
from pictures.kit.solids import ball, box, lathe, rod
from pictures.landscape import plants

FLOOR = 2


def cabin(x, y, floor, cladding, trim=palette.WHITE, height=27):
    """A signalman's room with windows all round and a gallery outside."""
    room = Block(x, y, (floor, floor + height), cladding).corner_boards(trim)
    for side, width in room.sides():
        with side:
            openings.ribbon(3, width - 3, 10, height - 15, rows=2)
    (x0, x1), (y0, y1) = room.grown(6)
    box((x0, x1), (y0, y1), (floor - 2, floor), palette.TIMBER, bevel=0.3)
    props.railing([(x0, y1), (x0, y0), (x1, y0), (x1, y1)], floor, 8)
    return room


def aerial(x, y, z, height):
    rod((x, y, z), (x, y, z + height), 0.6, palette.WHITE)
    for share, reach in (0.55, 5), (0.75, 3.5):
        rod((x - reach, y, z + share * height), (x + reach, y, z + share * height), 0.4, palette.WHITE)
    ball((x, y, z + height), 1.5, "#FF3B2A")


def glass_cab(x, y, floor, radius, colour, mast):
    """A round control room whose panes lean outwards."""
    sill, top, foot = floor + 6, floor + 22, 0.84 * radius
    lathe(x, y, [(0.5 * radius, floor - 10), (radius + 2, floor - 1.5), (radius + 2, floor)], palette.WHITE)
    lathe(x, y, [(foot, floor), (foot + 0.5, sill)], colour)
    lathe(x, y, [(foot, sill), (0.94 * radius, top)], "#4FA3DC")
    compass = [(math.cos(angle), math.sin(angle)) for angle in posts(0, math.tau, math.tau / 14)]
    for dx, dy in compass[1:]:
        head = x + 0.94 * radius * dx, y + 0.94 * radius * dy, top
        rod((x + foot * dx, y + foot * dy, sill), head, 0.7, palette.WHITE)
    props.railing([(x + (radius + 1) * dx, y + (radius + 1) * dy) for dx, dy in compass], floor, 7, gap=30)
    lathe(x, y, [(radius, top), (radius, top + 3)], colour)
    lathe(x, y, [(radius - 2, top + 3), (6, top + 6), (6, top + 8)], palette.DARK_SLATE)
    aerial(x, y, top + 8, mast)


def lookout():
    props.paving((0, 122), (0, 78), FLOOR, palette.CONCRETE, 20)
    props.trestle(82, 40, (FLOOR, 44), 25, 21, palette.DARK_TIMBER, radius=2)
    room = cabin((59, 105), (19, 61), 45, clapboard("#E2C276"))
    roofs.gable_roof(room, 15, roofs.tiles("#8A5038"))
    roofs.pipe(96, 36, (80, 96), 1.7)
    props.stairs((8, 53), (46, 60), (FLOOR, 45))
    props.barrels(30, 14, FLOOR, palette.RED)
    props.crate(82, 30, FLOOR)
    props.lamp(9, 9, FLOOR, 28)


def signal_box():
    props.paving((0, 128), (0, 84), FLOOR)
    base = Block((44, 118), (16, 62), (FLOOR, 56), brick()).quoins().band(0, 5)
    with base.front():
        openings.door(37, 11, 21)
        for x in (16, 58):
            openings.window(x, 10, 8, 12, arched=True)
        openings.sign(37, 32, 54, "CONTROL")
    with base.left():
        openings.window(32, 14, 8, 12, arched=True)
    room = cabin((43, 119), (15, 63), 57, clapboard(), palette.GREEN, 30)
    roofs.gable_roof(room, 20, roofs.tiles(palette.RED_TILE))
    with room.left():
        openings.clock(24, 36, 4.5)
    roofs.chimney(102, 39, (98, 114))
    props.stairs((2, 37), (54, 67), (FLOOR, 57))
    props.cabinet(24, 24, FLOOR)
    props.lamp(9, 9, FLOOR)


def control_centre():
    props.paving((0, 128), (0, 112), FLOOR)
    offices = Block((12, 120), (44, 99), (FLOOR, 54), brick()).band(0, 4).band(25, 3, palette.WHITE)
    roofs.flat_roof(offices, palette.WHITE)
    for side, width in offices.sides():
        with side:
            for level in (9, 33):
                openings.ribbon(5, width - 5, level, 12)
    roofs.air_conditioner(30, 86, 54.5)
    roofs.ventilator(28, 60, 56)
    shaft = Block((66, 100), (16, 50), (FLOOR, 84), ashlar("#DAD8D0")).corner_boards(palette.BLUE)
    with shaft.front():
        openings.door(17, 15, 20, palette.BLUE)
        openings.sign(17, 26, 28, "CTC", 10, palette.BLUE)
        openings.glass(17, 42, 12, 32, panes=(2, 4))
    with shaft.left():
        openings.glass(20, 12, 9, 62, panes=(1, 8))
    glass_cab(83, 33, 86, 28, palette.BLUE, mast=16)
    for x in (22, 46, 114):
        plants.planter(x, 30, FLOOR)
    props.lamp(9, 9, FLOOR, 28, palette.BLUE)


def short_line_cabin():
    props.paving((0, 92), (0, 70), FLOOR, palette.CONCRETE, 18)
    base = Block((40, 82), (16, 56), (FLOOR, 32), planks("#8C4A30")).corner_boards()
    with base.front():
        openings.door(13, 9, 19)
        openings.window(30, 9, 7, 9)
    room = cabin(base.x, base.y, 33, clapboard("#D8DCD0"), palette.GREEN)
    roofs.gable_roof(room, 16, roofs.tiles(palette.DARK_SLATE), across=True)
    roofs.pipe(70, 46, (66, 84), 1.7)
    props.stairs((3, 34), (42, 54), (FLOOR, 33))
    props.barrels(14, 12, FLOOR)


def regional_tower():
    props.paving((0, 92), (0, 72), FLOOR)
    base = Block((26, 78), (14, 58), (FLOOR, 68), brick(palette.YELLOW_BRICK))
    base.quoins(palette.RED_BRICK).band(0, 5).band(31)
    with base.front():
        openings.door(26, 11, 19, palette.RED, arched=True)
    with base.left():
        openings.window(22, 11)
    for side, width in base.sides():
        with side:
            openings.windows(5, width - 5, 2, 38, width=8, height=11, arched=True)
    room = cabin(base.x, base.y, 69, clapboard(), palette.RED)
    roofs.hip_roof(room, 20, roofs.tiles(palette.RED_TILE), eaves=6)
    roofs.finial(52, 36, 117)
    props.cabinet(12, 50, FLOOR)
    props.lamp(8, 8, FLOOR)


def main_line_tower():
    props.paving((0, 92), (0, 72), FLOOR)
    relays = Block((8, 86), (20, 66), (FLOOR, 32), corrugated("#B9C2C8")).band(0, 4, palette.RED)
    roofs.flat_roof(relays, palette.RED)
    with relays.left():
        openings.ribbon(5, 41, 11, 11)
    with relays.front():
        openings.ribbon(4, 24, 11, 11)
    roofs.air_conditioner(21, 48, 32.5)
    shaft = Block((36, 68), (12, 44), (FLOOR, 104), plaster("#DAD8D0"))
    shaft.band(82, 5, palette.RED).band(91, 2, palette.RED)
    with shaft.front():
        openings.door(16, 14, 20, palette.RED)
        openings.sign(16, 25, 28, "CLASS 1", 8, palette.RED)
    for side, width in shaft.sides():
        with side:
            openings.glass(width / 2, 40, 12, 36, panes=(2, 5))
    glass_cab(52, 28, 108, 31, palette.RED, mast=24)
    for x in (20, 82):
        plants.planter(x, 9, FLOOR)
