"""Hood units of six axles and more."""

from functools import partial

from pictures.kit.lettering import SLANTED
from pictures.kit.solids import box, prism
from pictures.rolling_stock import fittings, running_gear
from pictures.rolling_stock.hoods import BLUNT_POINT, CAB_HALF, CREAM, INK, WHITE, Livery
from pictures.rolling_stock.hoods import blister, cab, chassis, hood, number_boards
from pictures.rolling_stock.hull import End, hull
from pictures.rolling_stock.running_gear import GREY, IRON, SILVER
from pictures.rolling_stock.skin import Skin
from pictures.rolling_stock.vehicle import DECK


def rsd15(length, top):
    livery = Livery("#0B6645", "#F7931A", CREAM, "BAYOU BELT", "815")
    skin, rear = Skin(length, livery.body), length - 6
    skin.sweep((26, 50), (20, 29), (17.5, 20), livery.accent)
    skin.doors((66, rear - 24), (16.5, top - 9))
    skin.doors((14, 42), (16.5, 25))
    skin.louvres((66, rear - 26), (top - 7.5, top - 3.5), 6)
    skin.grille((rear - 22, rear - 4), (24, top - 4), 3)
    skin.text(livery.road, 98, 26.5, 6.2, CREAM)
    chassis(length, 3, livery, (44, 63))
    hull(skin.paint, (6, 45), 7.8, (DECK, 29), (3, 3), 3, bow=End(4, 3))
    cab(skin, (44, 63), top + 2, livery, arch=4, panes=3)
    number_boards(43.6, top - 0.8, livery.body)
    hood(skin, (62, rear), top, 3.2)
    fittings.twin_lamps(5.6, 24)
    fittings.hatch((22, 36), 29, "#0A573B", 3.8)
    fittings.exhaust(87, top, (3, 3.6))
    fittings.hatch((68, 80), top, "#0A573B", 4.4)
    fittings.roof_grille((96, 126), top, 4.4)
    fittings.fan(rear - 13, top, 5.4)


def dh643(length, top):
    livery = Livery("#5B2DA6", "#D4D8DE", "#C3C8CF", "VESPER LINES", "643")
    skin, rear = Skin(length, livery.body), length - 6
    skin.sweep((6, 26), (18, 27), (17.5, 20), livery.accent)
    skin.doors((40, rear - 2), (16.5, top - 9))
    skin.text(livery.road, 102, 25.4, 6.2, "#FFD24A")
    chassis(length, 3, livery, (16, 36), SILVER)
    hood(skin, (7, 17), 29, 2.4, End(3, 2.4), 2)
    cab(skin, (16, 36), top + 3, livery, arch=3.4, panes=2)
    number_boards(15.6, top + 0.6, livery.body)
    hood(skin, (35, rear), top - 1, 2.4)
    # Two engines, with their radiators side by side in the middle.
    box((72, 122), (-10, 10), (top - 9, top + 2), skin.paint, 1)
    skin.grille((75, 119), (top - 7.4, top - 0.4), 6, SILVER)
    fittings.fans((73, 121), top + 2, 4, 4.8, SILVER)
    for x in (62, 131):
        fittings.exhaust(x, top - 0.5, (3, 4))
    for x in (42, 55), (139, 153), (156, 170):
        fittings.hatch(x, top - 1, "#49238A")
        skin.louvres(x, (top - 8, top - 4), 2)


def sd40(length, top):
    livery = Livery("#F7B80E", "#15306E", "#15306E", "GOLDCREST", "4027", WHITE)
    skin, rear = Skin(length, livery.body), length - 17
    skin.band(DECK, 20.4, livery.accent)
    skin.front.shape([(-8, 29), (0, 22), (8, 29), (8, 20), (-8, 20)], livery.accent)
    skin.doors((54, rear - 2), (16.5, top - 9))
    skin.grille((rear - 38, rear - 3), (top - 8, top - 3), 4)
    skin.grille((54, 63), (top - 8, top - 3))
    skin.text(livery.road, 104, 25.4, 6.6, livery.accent)
    chassis(length, 3, livery, (32, 51))
    hood(skin, (15, 33), 29, bow=BLUNT_POINT, brow=1.5)
    cab(skin, (32, 51), top + 2.5, livery, ink=livery.accent, depth=5.5)
    number_boards(31.6, top + 0.4, livery.body)
    hood(skin, (50, rear), top)
    blister(skin, (66, 100), top)
    fittings.fans((71, 95), top + 0.4, 2, 4.8)
    fittings.exhaust(104, top)
    fittings.hatch((110, 129), top, "#D99E0A")
    fittings.fans((rear - 38, rear - 2), top, 3, 4.8)
    fittings.beacon(41, top + 2, -5)


def sd50(length, top):
    livery = Livery("#DDE1E5", "#D2202A", "#2C3037", "NORTHWIND", "5050")
    skin, rear = Skin(length, livery.body), length - 9
    skin.shape([(-4, 0), (52, 0), (74, 60), (-4, 60)], livery.accent)
    skin.shape([(54, 0), (57, 0), (79, 60), (76, 60)], INK)
    skin.band(DECK, 19, INK)
    skin.doors((48, rear - 2), (16.5, top - 8))
    skin.grille((rear - 42, rear - 3), (top - 7.5, top - 2.6), 4)
    skin.text(livery.road, 112, 24.4, 6.6, livery.accent, SLANTED)
    skin.front.band(23, 25, WHITE)
    chassis(length, 3, livery, (25, 44))
    running_gear.plough(IRON)
    hood(skin, (8, 26), 28.5, bow=BLUNT_POINT, brow=1.5)
    cab(skin, (25, 44), top + 4, livery, depth=5.5)
    number_boards(24.6, top + 1.9, livery.accent)
    hood(skin, (43, rear), top)
    box((46, 66), (-8.8, 8.8), (top - 9, top + 1.5), skin.paint, 0.7)
    skin.grille((48, 64), (top - 7.5, top - 0.5), 2)
    fittings.fan(56, top + 1.5, 5.6)
    fittings.hatch((92, 112), top, GREY)
    fittings.exhaust(101, top + 0.6)
    for x in (72, 88), (116, 133):
        fittings.hatch(x, top, SILVER)
    fittings.fans((rear - 41, rear - 2), top, 3, 5)


def wide_cab(skin, front, top, livery, ink=WHITE):
    """A full-width nose, and a cab with a raked windscreen; returns where it ends."""
    nose, screen, rear = top - 14.5, front + 17, front + 44
    hull(skin.paint, (front, screen + 6), CAB_HALF - 0.1, (DECK, nose), (4, 3), 3.5, bow=End(5.5, 1.7))
    rake = (nose, 0), (top, 4)
    hull(skin.paint, (screen, rear), CAB_HALF, (DECK, top), (4, 3), 1, rake, End(2, 1.5))
    skin.patch((screen, rear), (top - 2.8, top + 2), livery.roof)
    skin.windows((screen + 8, rear - 4), (nose + 2, top - 5), 2, 1, SILVER)
    skin.front.windows((-9.6, 9.6), (nose + 2, top - 5), 2)
    skin.front.outline((-2.8, 2.8), (DECK + 1, nose - 7))
    skin.front_reach = screen + 8
    skin.text(livery.number, screen + 15, nose - 5, 6, ink)
    fittings.twin_lamps(front - 0.2, nose - 4.6, radius=1.2)
    number_boards(screen + 4.4, top - 2.2, livery.roof)
    box((rear - 11, rear - 3), (-3.6, 3.6), (top - 1, top + 1.3), SILVER, 0.5)
    fittings.horn(screen + 8, top)
    running_gear.plough(IRON)
    return rear


def flared_radiator(paint, x, top, reach=11.6):
    half = [(7.8, top - 9), (reach, top - 2.4), (reach, top - 0.8), (reach - 1.5, top)]
    prism(half + [(-y, z) for y, z in half[::-1]], "x", x, paint, 0.35)


def dda40x(livery, length, top):
    skin, rear, middle = Skin(length, livery.body), length - 9, 194
    skin.sweep((10, 70), (21, 31), (17.5, 22), livery.accent)
    skin.band(top - 2, top + 4, livery.roof)
    chassis(length, 4, livery, (9, 53), SILVER)
    start = wide_cab(skin, 9, top + 2, livery)
    box((middle - 8, middle + 8), (-7.8, 7.8), (top - 7, top), skin.paint)
    for engine, radiator, brakes in ((start - 1, middle - 5), 140, 72), ((middle + 5, rear), 200, 280):
        hood(skin, engine, top)
        skin.doors((engine[0] + 4, engine[1] - 3), (16.5, top - 12), 8)
        flared_radiator(skin.paint, (radiator, radiator + 48), top + 0.3)
        skin.grille((radiator + 2, radiator + 46), (top - 9, top - 3), 5)
        fittings.fans((radiator + 1, radiator + 47), top + 0.3, 4, 4.8, SILVER)
        blister(skin, (brakes, brakes + 40), top)
        fittings.fans((brakes + 7, brakes + 33), top + 0.4, 2, 4.8, SILVER)
    for x in (124, 254):
        fittings.exhaust(x, top, (3, 4.5))
    for x in (57, 69), (260, 277), (323, 336):
        fittings.hatch(x, top, GREY)
    for word, x in zip(livery.road.split(), (122, 266)):
        skin.text(word, x, 30.5, 11, livery.accent, SLANTED)


centennial = partial(dda40x, Livery("#D4571A", CREAM, "#5A3A2C", "GREAT MESA", "6900"))
centennial_guest = partial(dda40x, Livery("#3F9FE0", WHITE, "#1A3563", "POLAR STAR", "6944"))


def es44(length, top):
    livery = Livery("#1E2F55", "#19C2C9", "#C9CED4", "KESTREL", "4404")
    skin, rear = Skin(length, livery.body), length - 8
    skin.sweep((20, 100), (15, 29), (15, 19), livery.accent)
    skin.sweep((20, 100), (29, 30.4), (19, 20.4), WHITE)
    skin.sweep((140, 200), (15, 19), (15, 34), livery.accent)
    skin.doors((86, rear - 2), (16.5, top - 13), 8)
    skin.text(livery.road, 124, 30, 9.5, WHITE, SLANTED)
    chassis(length, 3, livery, (8, 52))
    start = wide_cab(skin, 8, top + 1.5, livery)
    hood(skin, (start - 1, rear), top - 3)
    box((start + 1, start + 32), (-9.6, 9.6), (DECK, top + 0.5), skin.paint, 1)
    skin.grille((start + 4, start + 29), (top - 9, top - 2), 3)
    fittings.roof_grille((start + 5, start + 28), top + 0.5, 6.5)
    for x in (90, 104), (106, 120), (140, 162):
        fittings.hatch(x, top - 3, "#55627F")
        skin.louvres(x, (top - 11, top - 6), 2)
    fittings.exhaust(129, top - 2, (4.5, 3.6))
    flared_radiator(livery.roof, (rear - 54, rear), top)
    skin.grille((rear - 52, rear - 3), (top - 17, top - 9), 4)
    fittings.fans((rear - 53, rear - 31), top, 2, 4.4)
    fittings.roof_grille((rear - 30, rear - 2), top, 8.5)
