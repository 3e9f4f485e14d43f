"""Four-axle hood units."""

from pictures.architecture.patchwork import spread
from pictures.kit.solids import box, prism
from pictures.rolling_stock import fittings, running_gear
from pictures.rolling_stock.hoods import BLUNT_POINT, CREAM, INK, WHITE, Livery
from pictures.rolling_stock.hoods import blister, cab, chassis, hood, number_boards
from pictures.rolling_stock.hull import End, hull
from pictures.rolling_stock.running_gear import IRON, SILVER
from pictures.rolling_stock.skin import Skin
from pictures.rolling_stock.vehicle import DECK


def gp38(length, top):
    livery = Livery("#1557CC", "#F8BE18", WHITE, "BLUE HOLLOW", "3802")
    skin, rear = Skin(length, livery.body), length - 7
    skin.sweep((12, 30), (22, 31), (17, 19.6), livery.accent)
    skin.doors((46, rear - 2), (16.5, top - 10))
    skin.text(livery.road, 88, 26.5, 6.2, livery.accent)
    skin.grille((rear - 29, rear - 3), (top - 8.5, top - 3), 3)
    skin.grille((45, 55), (top - 8.5, top - 3))
    chassis(length, 2, livery, (23, 42))
    hood(skin, (7, 24), 30, bow=BLUNT_POINT, brow=1.5)
    cab(skin, (23, 42), top + 1.5, livery)
    number_boards(22.5, top - 0.6, livery.body)
    hood(skin, (42, rear), top)
    blister(skin, (64, 98), top)
    fittings.fan(81, top + 0.4, 5)
    fittings.fans((rear - 29, rear - 3), top, 2, 4.8)
    for x in (48, 58):
        fittings.exhaust(x, top, (1.8, 3))
    fittings.hatch((100, 107), top, IRON)


def c415(length, top):
    livery = Livery("#D81E1A", WHITE, WHITE, "QUORVEL", "415")
    skin, rear = Skin(length, livery.body), length - 7
    skin.band(top - 7, top - 5.2, livery.accent)
    skin.doors((26, 53), (16.5, top - 8))
    skin.doors((82, rear - 2), (16.5, top - 8))
    skin.grille((10.5, 23), (19, top - 9), 2)
    skin.text(livery.road, 105, top - 12.2, 5.4, CREAM)
    skin.front.grille((-5, 5), (18, top - 8.5), 2, SILVER)
    chassis(length, 2, livery, (55, 80))
    for x in (7, 56), (79, rear):
        hood(skin, x, top, 2.4, brow=2)
    cab(skin, (55, 80), top + 14.5, livery, panes=3, depth=7.5)
    fittings.twin_lamps(6.4, top - 3.2)
    fittings.fan(17, top, 4.6)
    fittings.roof_grille((26, 39), top, 4.6)
    fittings.bell(45, top)
    fittings.beacon(70, top + 14, -5)
    for x in (90, 102), (104, 116):
        fittings.hatch(x, top, "#B01714", 4.6)
    fittings.stack(122, top, 3.4, 2.2)


def mp15(length, top):
    livery = Livery("#F5740C", INK, "#3A3F47", "IRONVALE", "1507", WHITE)
    skin, cab_x, bonnet = Skin(length, livery.body), (length - 34, length - 10), top - 9.5
    skin.sweep((14, 34), (15, 27), (15, 19.5), livery.accent)
    skin.sweep((14, 34), (27, 28.2), (19.5, 20.7), WHITE)
    skin.doors((32, cab_x[0] - 8), (16.5, bonnet - 3))
    for x in (32, 46), (106, 120):
        skin.louvres(x, (bonnet - 10, bonnet - 4), 2)
    skin.text(livery.road, 76, 25.5, 6.4, INK)
    skin.front.grille((-5.4, 5.4), (18, bonnet - 6), 1, SILVER)
    chassis(length, 2, livery, cab_x)
    hood(skin, (8, cab_x[0] + 1), bonnet, 2.6, brow=1.5)
    cab(skin, cab_x, top + 3, livery, arch=4, ink=INK, depth=6)
    box((cab_x[0] - 14, cab_x[0]), (-10.6, 10.6), (DECK, DECK + 6), IRON, 0.5)
    fittings.twin_lamps(7.3, bonnet - 3)
    fittings.roof_grille((13, 40), bonnet, 4.8)
    for x in (57, 74):
        fittings.stack(x, bonnet, 8, 2, SILVER)
    fittings.bell(46, bonnet)
    fittings.hatch((82, 97), bonnet, "#D9620A", 4.6)
    box((101, 113), (-5, 5), (bonnet - 1, bonnet + 2.5), skin.paint, 0.8)
    fittings.beacon(cab_x[0] + 11, top + 2.4, -4)


def bl2(length, top):
    livery = Livery("#8C1530", CREAM, "#4A4E57", "ALDER CREEK", "52", CREAM)
    skin, rear = Skin(length, livery.body), length - 6
    skin.sweep((8, 40), (21, 28), (28.4, 30.2), livery.accent)
    skin.band(16.2, 17.2, "#E8A92C")
    skin.grille((62, rear - 8), (top - 9, top - 4.5), 8, SILVER)
    running_gear.deck(length, livery.body, livery.trim)
    running_gear.fuel_tank(running_gear.bogies(length))
    fittings.end_rail(0.7, livery.trim)
    hood(skin, (5, 38), 32, 4.5, End(8, 2.4), 4, 8.6)
    hood(skin, (50, rear), top, 4, half=8.4)
    # The sloping side trusses are what the model is known by.
    truss = [(9, DECK), (rear - 1, DECK), (rear - 1, 18.5), (84, 29), (34, 29), (9, 18.5)]
    prism(truss, "y", (-11.2, 11.2), skin.paint, 1.1)
    cab(skin, (35, 56), top + 3.5, livery, arch=3.6, panes=2, ink=CREAM, depth=5.5)
    skin.text(livery.road, 88, 21.2, 5, CREAM)
    fittings.lamp(4.6, 0, 27, 1.9)
    fittings.hatch((19, 30), 32, "#741026", 3.4)
    fittings.roof_grille((64, 104), top, 4.2)
    for x in (110, 119):
        fittings.stack(x, top, 3.4)
    fittings.fan(133, top, 4)


def as16(length, top):
    livery = Livery("#0AA3B4", CREAM, CREAM, "TIDEMARK", "16", "#F2F2EA")
    skin, rear = Skin(length, livery.body), length - 7
    skin.band(DECK, 20, "#0B4660")
    skin.band(20, 21.2, livery.accent)
    skin.doors((54, rear - 22), (16.5, top - 3))
    skin.doors((10, 30), (16.5, top - 3))
    skin.grille((rear - 19, rear - 3), (22.5, top - 3.5), 2)
    skin.text(livery.road, 78, 26.6, 5.6, WHITE)
    skin.front.shape([(-7, 29), (0, 21), (7, 29), (7, 26), (0, 18), (-7, 26)], livery.accent)
    chassis(length, 2, livery, (31, 51))
    for x in (7, 32), (50, rear):
        hood(skin, x, top, 2.2, End(2.5, 4), 2)
    cab(skin, (31, 51), top + 10, livery, arch=3.4, panes=3, depth=5)
    fittings.lamp(6.2, 0, top - 4, 1.8)
    fittings.hatch((13, 24), top, "#088896", 4.4)
    for x in spread(60, 96, 3):
        fittings.hatch((x - 5, x + 5), top, "#088896", 4.4)
    fittings.fan(104, top, 4.6)
    fittings.stack(115, top, 3.6, 2.2)


def vo1000(length, top):
    livery = Livery("#2A2E36", "#F6C21C", "#C9352A", "COALBROOK", "1000")
    skin, rear = Skin(length, livery.body), length - 6
    skin.band(18, 20.4, livery.accent)
    skin.band(top - 6.2, top - 5.4, livery.accent)
    skin.doors((38, rear - 14), (16.5, top - 7))
    skin.grille((rear - 14, rear - 5), (22, top - 8))
    skin.text(livery.road, 77, 25.8, 6, livery.accent)
    for z in range(10, 27, 5):
        skin.front.line([(-12, z + 7), (0, z), (12, z + 7)], 2, livery.accent)
    chassis(length, 2, livery, (11, 35))
    hull(skin.paint, (34, rear), 8.4, (DECK, top), (5, 4.4), stern=End(4, 2.6))
    cab(skin, (11, 35), top + 12, livery, arch=4.4, panes=3, ink=livery.accent)
    box((6.5, 11.5), (-6, 6), (DECK, DECK + 6), skin.paint, 0.6)
    fittings.lamp(9, 0, top + 9, 1.6)
    fittings.bell(50, top)
    fittings.roof_grille((58, 78), top, 3.4)
    for x in spread(84, 126, 4):
        fittings.stack(x, top, 4.6, 1.7, SILVER)
