"""The houses and shops at the junction."""

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import posts
from pictures.architecture.walls import Block, ashlar, brick, clapboard, plaster
from pictures.kit.solids import placed
from pictures.landscape import plants

PLOT = 128
# Cladding, roof, door and shutters, storeys.
HOUSES = (
    (clapboard("#9CC4DC"), palette.DARK_SLATE, palette.RED, 1),
    (brick(), palette.SLATE, palette.GREEN, 2),
    (clapboard("#EBD288"), palette.RED_TILE, palette.BLUE, 1),
)
# Name, cladding, paint, storeys, roof (none for a flat one).
SHOPS = (
    ("BAKERY", plaster("#EBCB94"), palette.RED, 2, palette.RED_TILE),
    ("HOTEL", brick(), palette.GREEN, 3, None),
    ("STORES", clapboard("#A9CDB8"), palette.BLUE, 2, palette.SLATE),
)


def house(cladding, roof, paint, storeys):
    home = Block((22, 102), (62, 118), (0, 7 + 25 * storeys), cladding).corner_boards()
    home.band(0, 4, palette.GREY_STONE)
    roofs.gable_roof(home, 23, roofs.tiles(roof))
    roofs.chimney(86, 90, (home.height + 14, home.height + 31))
    porch = Block((48, 76), (48, 84), (0, 28), cladding).corner_boards()
    roofs.gable_roof(porch, 12, roofs.tiles(roof), across=True, eaves=3)
    with porch.front():
        openings.door(14, colour=paint)
    for level in range(10, 25 * storeys, 25):
        with home.front():
            for x in (13, 67):
                openings.window(x, level, 8, 12, shutters=paint)
        with home.left():
            openings.windows(4, 52, 2, level, height=12)
    with home.left():
        openings.round_window(28, home.height + 7)
    props.paving((55, 69), (16, 46), 0.9, flag=7)
    props.picket_fence([(53, 20), (3, 20), (3, 160)])
    props.picket_fence([(71, 20), (PLOT + 3, 20)])
    plants.hedge((26, 52), (40, 52), 4, plants.BLOSSOM)
    plants.bush(96, 40, radius=7, colours=plants.SPRING)


def cottages():
    props.paving((0, 392), (0, 16), 1.5)
    plants.lawn((2, 390), (18, 162))
    for number, style in enumerate(HOUSES):
        with placed(number * PLOT, 0, 0):
            house(*style)
            props.lamp(20, 6, 1.5, 28)
    plants.hedge((388, 24), (388, 158))
    plants.conifer(22, 144, 0.5)
    plants.broadleaf(124, 142, 0.6, plants.AUTUMN)
    plants.broadleaf(252, 140, 0.66)
    plants.conifer(370, 140, 0.5, seed=2)


def shop(name, cladding, paint, storeys, roof):
    block = Block((0, 72), (34, 104), (2, 16 + 24 * storeys), cladding).quoins().band(0, 3)
    if roof:
        roofs.gable_roof(block, 24, roofs.tiles(roof), across=True, eaves=3)
    else:
        roofs.flat_roof(block)
        props.tank(44, 76, (block.z[1], block.z[1] + 16), 9, palette.TIMBER, palette.IRON)
    with block.front():
        openings.glass(26, 5, 36, 15, paint, (3, 1))
        openings.door(57, colour=paint)
        openings.awning(26, 26, 42, paint)
        openings.sign(36, 28, 50, name, 8, paint)
        if roof:
            openings.round_window(36, block.height + 8)
    for side, width in block.sides():
        with side:
            for storey in range(1, storeys):
                openings.windows(6, width - 6, 3, 18 + 24 * storey, height=12)
    with block.left():
        openings.windows(6, 64, 3, 11)


def chapel():
    nave = Block((282, 352), (52, 104), (2, 36), ashlar("#CFC8B8")).band(0, 4)
    roofs.gable_roof(nave, 24, roofs.tiles(palette.DARK_SLATE))
    with nave.front():
        openings.windows(14, 68, 3, 10, width=7, height=13, arched=True)
    tower = Block((268, 296), (36, 64), (2, 72), ashlar("#CFC8B8")).quoins().band(42)
    roofs.hip_roof(tower, 38, roofs.sheets(palette.COPPER, 5), eaves=2)
    roofs.finial(282, 50, 111)
    for side, width in tower.sides():
        with side:
            openings.clock(width / 2, 57, 6.5)
    with tower.front():
        openings.door(14, 10, 19, palette.TIMBER, arched=True)


def high_street():
    props.paving((0, 370), (0, 110))
    plants.lawn((2, 368), (110, 144))
    for number, style in enumerate(SHOPS):
        with placed(22 + 76 * number, 0, 0):
            shop(*style)
    chapel()
    for x in posts(10, 360, 88):
        props.lamp(x, 7, 2, 28)
    props.bench(322, 36, 2)
    for x, y in (10, 50), (10, 88), (256, 26), (350, 34):
        plants.planter(x, y, 2)
    plants.broadleaf(26, 124, 0.42, plants.SPRING)
    plants.hedge((50, 138), (362, 138))
