"""Icons of the yard's counters, and the pins and pointers that float over the scene."""

from pictures.interface.finishes import (
    AMBER,
    BLACK,
    BLUE,
    BRASS,
    GREEN_LAMP,
    INK,
    IRON,
    IVORY,
    NAVY,
    RED,
    RED_LAMP,
    STEEL,
    WHITE,
    WOOD,
)
from pictures.interface.finishes import enamel
from pictures.interface.fittings import emboss, plaque, rivet
from pictures.interface.shapes import arc, curve, disc, line, oval, polygon, rect, symmetric, union
from pictures.interface.sheet import Sheet, chamfered
from pictures.interface.symbols import DROP, steam_engine

SKIN = enamel("#FFD9B0", "#EDA870", gloss=0.1)
HAIR = enamel("#7A4A24", "#47260E", gloss=0.1)
DENIM = enamel("#4F8FD0", "#24548E", gloss=0.1)
BARK = enamel("#8A552A", "#4E2A10", gloss=0.1)
SAWN_WOOD = enamel("#FFE2A8", "#E0A95E", gloss=0.1)


def engineer():
    sheet = Sheet(70, 70, margin=6)
    sheet.lay(oval(35, 72, 29, 22) & rect(0, 40, 70, 69), DENIM, bevel=6, rise=0.5, lift=1.5, edge=1.2)
    sheet.lay(polygon([(21, 51), (49, 51), (35, 66)]).grow(1.5), RED, bevel=3, rise=0.5, edge=0.8)
    sheet.lay(disc(17.5, 36, 4.2).mirrored(35), SKIN, bevel=3, rise=0.5, edge=1)
    sheet.lay(rect(18, 16, 52, 55, 16), SKIN, bevel=10, rise=0.45, lift=1, edge=1)
    sheet.lay(oval(28, 35, 2.1, 2.7).mirrored(35), INK)
    sheet.tint(arc(5, 125, 235, 1.6).at(35, 45), "#8A3018")
    moustache = polygon(
        curve((0, 41), (5, 39), (8, 44), (13, 43)) + curve((13, 43), (10, 49), (3, 47), (0, 44.5))
    )
    sheet.lay(moustache.mirrored().at(35, 0), HAIR, bevel=2, rise=0.5)
    sheet.lay(oval(35, 39.5, 3.6, 3), SKIN, bevel=3, rise=0.6, lift=0.5)
    crown = symmetric(curve((0, 2), (16, 2), (25, 5), (22, 14)) + [(18.5, 24)]).at(35, 0)
    sheet.lay(crown, DENIM, bevel=6, rise=0.5, lift=1, edge=1.1)
    for x in range(-18, 19, 6):
        sheet.tint(line([(35 + 1.15 * x, 0), (35 + 0.85 * x, 24)], 1.8), "#FFFFFF", 0.6, within=crown)
    sheet.lay(oval(35, 22, 22, 8) & rect(0, 20, 70, 32), NAVY, bevel=2, lift=1.2, edge=0.9)
    rivet(sheet, 35, 14, 4.2)
    return sheet


def logs():
    sheet = Sheet(35, 35, margin=4)
    for x, y in ((7.5, 26), (20.5, 27.5), (13.5, 16)):
        sheet.lay(line([(x, y), (x + 8, y - 7)], 12.5), BARK, bevel=6, rise=0.7, lift=0.8, edge=0.7)
        sheet.lay(disc(x, y, 5.3), SAWN_WOOD, bevel=0.6, edge=0.3)
        sheet.tint(disc(x, y, 3.2).outline(0.7) | disc(x, y, 1), "#A8682A", 0.85)
    return sheet


def tools():
    sheet = Sheet(50, 50, margin=6)
    plaque(sheet, disc(25, 25, 24), NAVY, frame=3)
    spanner = line([(0, -8), (0, 15)], 5).blend(disc(0, -11, 7), 2) - rect(-2.8, -22, 2.8, -10, 1)
    sheet.lay((spanner - disc(0, 14.5, 1.1)).at(25, 25, turn=-45), STEEL, lift=1, edge=0.4)
    sheet.lay(line([(0, -10), (0, 15.5)], 4.6).at(25, 25, turn=45), WOOD, bevel=2.3, lift=1, edge=0.4)
    head = polygon([(-9, -15), (4, -15), (10, -10), (4, -8), (-9, -8)]).grow(0.5)
    sheet.lay(head.at(25, 25, turn=45), STEEL, lift=1, edge=0.4)
    return sheet


def fuel_can():
    sheet = Sheet(60, 66, margin=7)
    sheet.lay(rect(-5, -7, 5, 5, 1).at(16, 14, turn=-38), IRON, lift=1.5, edge=0.8)
    sheet.lay(rect(-7, -11, 7, -5, 2).at(16, 14, turn=-38), BRASS, bevel=2, edge=0.8)
    can = polygon([(12, 24), (28, 8), (48, 8), (48, 59), (12, 59)]).grow(5) - line([(31, 12), (45, 12)], 6)
    sheet.lay(can, RED, bevel=4, rise=0.7, lift=2, edge=0.9)
    sheet.sink(rect(13.5, 23, 46.5, 58, 5), enamel("#B81A1C", "#8A0E14"), depth=1.2)
    sheet.lay(DROP.at(30, 40, 0.85), AMBER, bevel=6, rise=0.6, lift=1, edge=0.4)
    return sheet


def fuel_drop():
    sheet = Sheet(8, 12, margin=1)
    sheet.lay(DROP.at(4, 6, 0.35), AMBER, bevel=3, edge=0.5)
    return sheet


def pin():
    sheet = Sheet(70, 90, margin=8)
    flank = curve((0, 88), (8, 72), (20, 62), (27, 50)) + [(0, 30)]
    plaque(sheet, disc(35, 34, 31.5).blend(symmetric(flank).at(35, 0), 1), RED, frame=3.2)
    sheet.lay(disc(35, 34, 23), BRASS, lift=0.8, edge=0.4)
    sheet.sink(disc(35, 34, 21), IVORY, depth=1.2)
    return sheet


def pin_exclamation():
    sheet = Sheet(70, 90, margin=0)
    mark = symmetric([(3, 20), (1.4, 36)]).grow(2) | disc(0, 45.5, 4.2)
    sheet.lay(mark.at(35, 0), RED, bevel=2.5, rise=0.6, lift=0.7, edge=0.4)
    return sheet


def pin_signal():
    sheet = Sheet(70, 90, margin=0)
    sheet.lay(rect(32.5, 44, 37.5, 52) | rect(28, 50, 42, 53, 1), IRON, bevel=0.8)
    sheet.lay(rect(26, 16, 44, 47, 8.5), IRON, bevel=1.5, lift=0.8)
    for y, glass in ((25, RED_LAMP), (38.5, GREEN_LAMP)):
        sheet.lay(disc(35, y, 5.4), glass, bevel=4, edge=0.5)
    return sheet


def hand():
    def place(shape):
        return shape.at(11, 9, turn=-32)

    sheet = Sheet(70, 70)
    knuckles = [line([(x, y), (x - 1, 42)], 10.5) for x, y in ((10, 24), (19, 27), (27.5, 31.5))]
    palm = rect(-5, 30, 32, 57, 13).blend(line([(0, 0), (0, 40)], 11), 2)
    glove = (palm | union(knuckles)).blend(line([(-14.5, 31), (-1, 47)], 11), 3)
    sheet.lay(place(glove), WHITE, bevel=6, rise=0.55, lift=2.2, edge=1.4)
    for x, y in ((5.2, 23), (14.7, 25), (23.6, 29)):
        sheet.tint(place(line([(x, y), (x - 0.3, y + 8)], 1.3)), "#2A2A34", 0.8)
    sheet.lay(place(rect(-1, 54, 29, 63, 3)), BLUE, bevel=3, lift=1, edge=1.2)
    sheet.lay(place(disc(22, 58.5, 2.3)), BRASS, bevel=2)
    return sheet


def hint_arrow():
    sheet = Sheet(50, 70, margin=8)
    arrow = symmetric([(0, 5), (20, 32), (7.5, 30), (9, 65)]).grow(1.5).at(25, 0)
    sheet.lay(arrow.grow(2.2), WHITE, lift=2, edge=0.9)
    sheet.lay(arrow.grow(-0.6), AMBER, bevel=11, rise=0.4, edge=0.7, profile=chamfered)
    return sheet


def magnetic_plate():
    sheet = Sheet(80, 52, margin=5)
    plaque(sheet, rect(1, 1, 79, 51, 6), BLUE, frame=2.4, lift=1.2, metal=STEEL)
    sheet.sink(rect(4, 36, 76, 44), BLACK, depth=0.6)
    sheet.lay(rect(11, 12, 29, 27, 3), BRASS, bevel=0.8, edge=0.4)
    contacts = rect(17, 15.5, 23, 23.5, 1).outline(0.6) | line([(11, 19.5), (17, 19.5)], 0.6).mirrored(20)
    sheet.tint(contacts, "#5A3A0C")
    emboss(sheet, steam_engine().at(47, 20, 0.62), bevel=0.5)
    emboss(sheet, union(arc(radius, 50, 130, 1.7) for radius in (5, 9, 13)).at(57.5, 20), AMBER, bevel=0.6)
    return sheet


SHEETS = {
    "machinist": engineer,
    "wood-icon": logs,
    "building-icon": tools,
    "fuel-icon": fuel_can,
    "oil": fuel_drop,
    "pin": pin,
    "pin-!": pin_exclamation,
    "dwarf-signalpin": pin_signal,
    "hand": hand,
    "arrow-htp": hint_arrow,
    "dispatching-card": magnetic_plate,
}
