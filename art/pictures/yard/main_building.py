"""The yard's main building: a timber depot, a brick station, a head office with a clock tower.

It is drawn over the trains that pass behind it, so y + z stays below 208.
"""

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import spread
from pictures.architecture.walls import Block, ashlar, brick, clapboard, planks
from pictures.landscape import plants

FLOOR = 3


def timber_depot():
    props.platform((0, 236), (0, 104))
    office = Block((34, 146), (36, 96), (FLOOR, 39), clapboard("#E2C276"))
    office.corner_boards().band(0, 4, palette.GREY_STONE)
    roofs.gable_roof(office, 23, roofs.tiles("#8A5038"))
    roofs.chimney(124, 66, (54, 72))
    with office.front():
        openings.door(56, 11, 20)
        openings.sign(56, 36, 52, "DEPOT", 11, depth=5.5)
        for x in (18, 94):
            openings.window(x, 10, 11, shutters=palette.GREEN)
    with office.left():
        openings.windows(4, 56, 2, 11)
        openings.round_window(30, 43)
    store = Block((146, 208), (44, 92), (FLOOR, 30), planks()).corner_boards(palette.DARK_TIMBER)
    roofs.gable_roof(store, 15, roofs.sheets(), trim=palette.DARK_TIMBER)
    with store.front():
        openings.barn_door(32, 26, 20, palette.GREEN)
    props.bench(54, 28, FLOOR)
    props.barrels(12, 74, FLOOR)
    props.crates(206, 26, FLOOR)
    props.timber_stack(222, 70, FLOOR)
    for x in (14, 160):
        props.lamp(x, 11, FLOOR)


def station_wing(x, chimney):
    wing = Block(x, (40, 98), (FLOOR, 42), brick()).quoins().band(0, 5)
    roofs.gable_roof(wing, 22, roofs.tiles())
    roofs.chimney(chimney, 69, (56, 74))
    with wing.front():
        openings.windows(5, wing.length - 5, 3, 12, height=17)
    return wing


def brick_station():
    props.platform((0, 278), (0, 110))
    with station_wing((24, 104), chimney=46).left():
        openings.windows(5, 53, 2, 12, height=17)
        openings.round_window(29, 46)
    station_wing((174, 254), chimney=232)
    hall = Block((104, 174), (30, 99.5), (FLOOR, 76), brick()).quoins().band(0, 5).band(41)
    roofs.gable_roof(hall, 26, roofs.tiles(), across=True)
    with hall.front():
        openings.door(35, 16, 24)
        for x in (14, 56):
            openings.window(x, 10, 8)
        openings.sign(35, 30, 58, "MAIN YARD")
        openings.windows(6, 64, 3, 49, height=15)
        openings.clock(35, 80)
    for x in (62, 212):
        props.bench(x, 32, FLOOR)
    for x in (14, 98, 182, 266):
        props.lamp(x, 10, FLOOR)
    props.barrels(8, 62, FLOOR)
    props.crates(256, 28, FLOOR)


def office_wing(x):
    wing = Block(x, (42, 102), (FLOOR, 68), brick()).band(0, 6).band(35).band(61, 3)
    with wing.front():
        openings.windows(0, wing.length, 3, 8, height=14)
        openings.windows(0, wing.length, 3, 41, height=12, width=8, arched=True)
        roofs.canopy((0, wing.length), 34, 22, roofs.glazing())
    roofs.gable_roof(wing, 20, roofs.tiles(palette.COPPER), eaves=2)


def pavilion(x):
    block = Block(x, (30, 104), (FLOOR, 74), brick()).quoins().band(0, 6).band(35).band(66, 4)
    for side, width in block.sides():
        with side:
            for level in (10, 42):
                openings.windows(5, width - 5, round(width / 24), level, height=14, arched=True)
    roofs.hip_roof(block, 20, roofs.tiles(palette.COPPER), palette.SANDSTONE, eaves=3, inset=14)
    props.flag(sum(x) / 2, 50, 95, 34)


def clock_tower():
    hall = Block((110, 170), (22, 100), (FLOOR, 80), ashlar()).quoins(palette.WHITE).band(0, 6).band(73, 3)
    roofs.flat_roof(hall, palette.WHITE)
    roofs.hip_roof(Block((120, 160), (70, 92), (80, 83), ashlar()), 8, roofs.glazing(), eaves=1)
    with hall.front():
        openings.door(30, 17, 22, arched=True)
        openings.sign(30, 38, 56, "CENTRAL", 11)
        openings.windows(6, 54, 3, 54, width=8, height=11, arched=True)
    tower = Block((122, 158), (26, 62), (80, 121), brick()).quoins().band(0, 5).band(37, 4, reach=1.8)
    for side, width in tower.sides():
        with side:
            openings.clock(width / 2, 21, 10.5, palette.BRASS)
    roofs.hip_roof(tower, 30, roofs.sheets(palette.COPPER, 5), palette.SANDSTONE, eaves=3)
    roofs.finial(140, 44, 152)


def head_office():
    props.platform((0, 280), (0, 112))
    for x in (14, 58), (222, 266):
        pavilion(x)
    for x in (58, 110), (170, 222):
        office_wing(x)
    clock_tower()
    for x in spread(-22, 302, 4):
        props.lamp(x, 9, FLOOR)
    for x in (118, 162):
        plants.planter(x, 14, FLOOR)
    for x in (38, 240):
        props.bench(x, 22, FLOOR)
