"""The three farms of the open country."""

import math

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import polygons, posts, shade
from pictures.architecture.walls import Block, ashlar, planks, plaster
from pictures.kit.solids import ball, box, lathe, placed, rod
from pictures.landscape import plants

STRAW = "#E2B93E"
FARMYARD = "#B99A62"


def field_fence(path):
    props.railing(path, height=9, colour=palette.PALE_TIMBER, gap=15, radius=0.8)


def hay_bale(x, y):
    rod((x, y - 5, 6), (x, y + 5, 6), 6, STRAW)
    for ring, radius in enumerate((4.6, 3.6, 2.2, 1.2)):
        rod((x, y - 5.1 - 0.05 * ring, 6), (x, y, 6), radius, shade(STRAW, 1 if ring % 2 else 0.8))


def cow(x, y, turn):
    with placed(x, y, 0, turn):
        box((-7, 7), (-3, 3), (4, 10.5), palette.WHITE, bevel=1.6)
        box((-11.5, -6), (-2, 2), (7.5, 12), palette.IRON, bevel=1.1)
        box((-12.4, -10.5), (-1.6, 1.6), (7.4, 9.8), "#E2A59A", bevel=0.6)
        box((-8.2, -7.2), (-3.6, 3.6), (10.6, 11.6), palette.IRON)
        box((0, 4.5), (-3.15, 3.15), (6.5, 10.65), palette.IRON, bevel=1.4)
        for leg in (-5, -1.8), (-5, 1.8), (5, -1.8), (5, 1.8):
            rod((*leg, 0), (*leg, 5), 1, palette.WHITE)


def dairy_farm():
    plants.lawn((6, 160), (50, 118), FARMYARD, 0.07)
    barn = (
        Block((34, 116), (58, 114), (0, 32), planks("#B8352A")).corner_boards().band(0, 3, palette.GREY_STONE)
    )
    roofs.gable_roof(barn, 24, roofs.sheets("#76838F"))
    with barn.left():
        openings.barn_door(28, 28, 24)
        openings.barn_door(28, 12, 11, z=32)
    with barn.front():
        openings.windows(6, 76, 4, 12, width=8, height=9)
    for x in (56, 94):
        roofs.ventilator(x, 86, 56)
    props.tank(138, 76, (0, 62), 16, "#C9CCCB", lid=palette.RED, rise=13)
    for x, y in (12, 62), (14, 108), (150, 52):
        hay_bale(x, y)
    field_fence([(34, 50), (4, 44), (4, 3), (164, 3), (164, 44)])
    for pose in (38, 22, 10), (84, 30, 160), (124, 18, 35):
        cow(*pose)


def sail(degrees):
    def point(along, across):
        angle = math.radians(degrees)
        cos, sin = math.cos(angle), math.sin(angle)
        return along * cos - across * sin, -25, 66 + along * sin + across * cos

    rod(point(0, 0), point(52, 0), 1, palette.DARK_TIMBER)
    polygons([[point(12, 0), point(51, 0), point(51, 12), point(12, 12)]], "#F0E8D2")
    for along in posts(12, 51, 6.5):
        rod(point(along, -2), point(along, 12), 0.45, palette.TIMBER)
    rod(point(12, 12), point(51, 12), 0.45, palette.TIMBER)


def windmill():
    plants.lawn((6, 98), (6, 98), FARMYARD, 0.07)
    with placed(56, 56, 0, -20):
        lathe(0, 0, [(25, 0), (24, 8)], palette.GREY_STONE)
        lathe(0, 0, [(23, 8), (15.5, 62)], "#E2D9C2")
        lathe(0, 0, [(27, 29), (27, 30.5)], palette.TIMBER)
        props.railing([(26 * math.cos(a), 26 * math.sin(a)) for a in posts(0, math.tau, 0.4)], 30, 7, gap=20)
        lathe(0, 0, [(18.5, 61), (18, 66), (14, 75), (8, 81), (0.5, 84)], palette.RED_TILE)
        roofs.finial(0, 0, 83)
        with placed(0, -23.6, 0):
            openings.door(0, 10, 19, palette.BLUE)
        with placed(-18.4, 0, 0, -90):
            openings.glass(0, 43, 6, 9)
        rod((0, 0, 66), (0, -27, 66), 2.6, palette.DARK_TIMBER)
        for degrees in range(38, 360, 90):
            sail(degrees)
    for x, y in (14, 84), (16, 68), (86, 14):
        hay_bale(x, y)
    field_fence([(3, 100), (3, 40)])
    field_fence([(50, 3), (100, 3), (100, 50)])
    plants.bush(12, 14, colours=plants.BLOSSOM)


def vegetable_plot(x, y):
    plants.lawn(x, y, palette.EARTH)
    for number, row in enumerate(posts(y[0] + 5, y[1] - 5, 10)):
        rod((x[0] + 2, row, -1), (x[1] - 2, row, -1), 3, shade(palette.EARTH, 0.8))
        for place in posts(x[0] + 6, x[1] - 6, 8.5):
            if number == 0:
                ball((place, row, 3.5), 3, "#EE8214")
            else:
                plants.bush(place, row, 1, 2.4, plants.SPRING if number % 2 else plants.SUMMER)


def market_garden():
    house = Block((18, 92), (66, 114), (0, 30), plaster("#EADFC2")).quoins(palette.GREY_STONE)
    roofs.gable_roof(house, 22, roofs.tiles(palette.RED_TILE))
    roofs.chimney(76, 90, (44, 60))
    with house.front():
        openings.door(37, colour=palette.BLUE)
        for x in (16, 58):
            openings.window(x, 9, height=12, shutters=palette.BLUE)
    with house.left():
        openings.window(24, 9, height=12, shutters=palette.BLUE)
        openings.round_window(24, 36)
    shed = Block((92, 124), (74, 110), (0, 20), ashlar(palette.GREY_STONE))
    roofs.gable_roof(shed, 13, roofs.tiles(palette.RED_TILE), eaves=3)
    with shed.front():
        openings.barn_door(17, 16, 15, palette.TIMBER, palette.DARK_TIMBER)
    vegetable_plot((68, 162), (6, 52))
    props.paving((48, 62), (2, 64), 0.8, flag=7)
    props.picket_fence([(46, 3), (3, 3), (3, 120)])
    field_fence([(64, 2), (166, 2), (166, 60)])
    plants.hedge((14, 56), (38, 56), 4.5, plants.BLOSSOM)
    plants.hedge((14, 16), (36, 16), 4, plants.SPRING)
    plants.broadleaf(146, 82, 0.5, plants.SPRING)
