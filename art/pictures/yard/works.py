"""The working buildings that a growing yard gains."""

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import posts, spread
from pictures.architecture.walls import Block, brick, corrugated
from pictures.kit.solids import box, lathe, rod
from pictures.landscape import plants

FLOOR = 2


def water_tower(x, y):
    props.trestle(x, y, (FLOOR, 58), 20, 15, palette.GREEN, radius=1.5)
    lathe(x, y, [(27, 58), (27, 60)], palette.DARK_TIMBER)
    props.tank(x, y, (60, 92), 23, palette.TIMBER, palette.IRON, palette.RED_TILE, rise=11)
    rod((x, y, FLOOR), (x, y, 58), 2.6, palette.IRON)


def fuel_point(x, y):
    for across in (y, y + 26):
        rod((x, across, 15), (x + 52, across, 15), 10.5, "#D2D6DA")
        rod((x + 20, across, 15), (x + 32, across, 15), 10.7, palette.RED)
        roofs.pipe(x + 26, across, (24, 28), 3, palette.ZINC)
        for saddle in (x + 6, x + 41):
            box((saddle, saddle + 5), (across - 9, across + 9), (FLOOR, 10), palette.GREY_STONE, bevel=0.5)
    props.barrels(x + 4, y - 22, FLOOR, palette.RED)
    props.cabinet(x + 36, y - 18, FLOOR)


def goods_depot():
    """Only the left half is ever on screen, so the water tower and the fuel stand there."""
    props.paving((0, 390), (0, 166), FLOOR, palette.CONCRETE, 24)
    water_tower(34, 132)
    fuel_point(12, 42)
    shed = Block((98, 300), (62, 152), (FLOOR, 52), brick(palette.BROWN_BRICK)).band(0, 6).pilasters(4)
    roofs.gable_roof(shed, 28, roofs.sheets("#5B7488"))
    with shed.left():
        openings.sign(45, 42, 56, "FREIGHT", 11)
        openings.round_window(45, 63)
        openings.windows(8, 82, 3, 14, width=12, height=18, panes=(3, 3))
    with shed.front():
        for x in spread(0, shed.length, 4):
            openings.roller_door(x, 28, 26, palette.GREEN, palette.WHITE)
        roofs.canopy((0, shed.length), 42, 16, roofs.sheets(), pillars=None)
    for x in spread(*shed.x, 4):
        roofs.ventilator(x, 107, 80)
        eave, ridge = ([(x + side, y, z) for side in (-13, 13)] for y, z in ((76, 62.3), (97, 75.4)))
        roofs.glazing()(roofs.Slope(eave, ridge))
    for x, y in (88, 22), (150, 30), (250, 26):
        props.crates(x, y, FLOOR)
    for y, z, colour in (30, 0, palette.RED), (60, 0, palette.BLUE), (60, 21, palette.YELLOW):
        props.container(322, y, FLOOR + z, colour)
    props.floodlight(128, 8, FLOOR)


def siding(x, y):
    for side in (y - 8, y + 8):
        box(x, (side - 2, side + 2), (FLOOR, FLOOR + 0.2), palette.DARK_SLATE)
        box(x, (side - 0.6, side + 0.6), (FLOOR, FLOOR + 1), "#D2D6DA")


def wheelset(x, y):
    rod((x, y - 10, FLOOR + 4.5), (x, y + 10, FLOOR + 4.5), 1, palette.IRON)
    for side in (y - 8, y + 8):
        rod((x, side - 0.8, FLOOR + 4.5), (x, side + 0.8, FLOOR + 4.5), 4.5, "#8A5236")


def engine_shed():
    """On tall screens the fifth track passes close behind, so y + z stays below 152."""
    props.paving((0, 320), (0, 128), FLOOR, palette.CONCRETE, 21)
    shed = Block((84, 312), (12, 92), (FLOOR, 50), brick()).band(0, 5).band(44, 3).pilasters(7).quoins()
    roofs.gable_roof(shed, 22, roofs.tiles("#5A6B80"))
    lantern = Block((108, 290), (42, 62), (64, 76), corrugated(palette.GREEN))
    roofs.gable_roof(lantern, 7, roofs.glazing(), eaves=2)
    with shed.front():
        openings.windows(0, shed.length, 7, 11, width=14, height=19, panes=(3, 3), arched=True)
    with shed.left():
        for x in (22, 58):
            openings.roller_door(x, 27, 38, palette.GREEN)
        openings.sign(40, 47, 44, "ENGINES", 8)
    for y in (34, 70):
        siding((8, 84), y)
        box((6, 10), (y - 11, y + 11), (FLOOR + 5, FLOOR + 10), palette.RED, bevel=0.5)
        for side in (y - 8, y + 8):
            rod((8, side, FLOOR + 8), (8, side, FLOOR), 1.3, palette.IRON)
    for x in posts(26, 50, 12):
        wheelset(x, 70)
    for x in (18, 46):
        props.timber_stack(x, 110, FLOOR)
    props.barrels(68, 104, FLOOR)
    props.floodlight(6, 94, FLOOR, 46)
    props.crates(44, 10, FLOOR)


def crew_offices():
    props.paving((0, 228), (0, 116), FLOOR)
    house = Block((26, 132), (30, 102), (FLOOR, 86), brick(palette.YELLOW_BRICK))
    house.quoins().band(0, 6).band(31).band(80, 3)
    roofs.hip_roof(house, 24, roofs.tiles())
    for x in (62, 98):
        roofs.chimney(x, 66, (102, 120))
    for side, width in house.sides():
        with side:
            for level in (38, 61):
                openings.windows(6, width - 6, round(width / 22), level, height=13)
    with house.left():
        openings.door(36, 14, 20, palette.BLUE)
        openings.sign(36, 23.5, 50, "DISPATCH", 8, palette.BLUE)
        for x in (14, 58):
            openings.window(x, 9, 8, 10)
    with house.front():
        openings.windows(6, 100, 5, 11)
    garage = Block((132, 216), (40, 100), (FLOOR, 38), brick(palette.YELLOW_BRICK)).band(0, 6)
    roofs.flat_roof(garage)
    roofs.air_conditioner(176, 70, 38.5)
    with garage.front():
        for x in (24, 60):
            openings.roller_door(x, 25, 25, palette.BLUE, palette.WHITE)
    for x, y in (14, 46), (14, 86), (40, 20), (96, 20):
        plants.planter(x, y, FLOOR)
    props.bench(68, 21, FLOOR)
    props.lamp(8, 8, FLOOR)
