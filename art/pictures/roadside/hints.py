"""The speech bubbles of the lineside: a signal seen close up, and the flagman's advice."""

from pictures.interface.finishes import (
    AMBER_LAMP,
    BLACK,
    GREEN_LAMP,
    IRON,
    IVORY,
    LIME,
    NAVY,
    RED,
    RED_LAMP,
    STEEL,
    WOOD,
    enamel,
)
from pictures.interface.fittings import caption, plaque, rivet
from pictures.interface.shapes import arc, disc, polygon, rect
from pictures.interface.sheet import Sheet
from pictures.roadside.signals import LENSES

SKY = enamel("#BFE0FA", "#5E9EDC", gloss=0.1)
LAMPS = RED_LAMP, AMBER_LAMP, GREEN_LAMP


def close_up(aspect):
    sheet = Sheet(150, 170)
    tail = polygon([(84, 128), (118, 106), (136, 168)])
    face = plaque(sheet, disc(72, 72, 70).blend(tail, 8), SKY, frame=5)
    sheet.lay(rect(67, 110, 77, 150) & face, STEEL, bevel=5)
    sheet.lay(rect(44, 13, 100, 129, 28), IVORY, lift=2.5, edge=0.7)
    sheet.lay(rect(47, 16, 97, 126, 25), BLACK, bevel=2)
    for number, (lit, dark) in enumerate(LENSES):
        y = 39 + 32.5 * number
        sheet.lay(disc(72, y, 15), IRON, bevel=2, lift=1)
        sheet.lay(
            disc(72, y, 12.5), LAMPS[number] if number == aspect else enamel(dark, dark), bevel=12, rise=0.5
        )
        sheet.lay(arc(15, -80, 80, 3).at(72, y), IRON, bevel=1.5, lift=1.5)
    sheet.tint(disc(72, 39 + 32.5 * aspect, 19), LENSES[aspect][0], 0.4, blur=7)
    for x in (52, 92):
        for y in (55, 88):
            rivet(sheet, x, y, 1.4, STEEL)
    return sheet


def switcher(sheet, left, rail):
    """A locomotive 76 long, seen from the side."""
    for x in (13, 25, 51, 63):
        sheet.lay(disc(left + x, rail - 4.6, 4.6), STEEL, edge=0.5)
        sheet.lay(disc(left + x, rail - 4.6, 2.6), IRON)
    sheet.lay(rect(left + 14, rail - 31, left + 19, rail - 24, 1), IRON)
    sheet.lay(rect(left + 4, rail - 26, left + 72, rail - 10, 3), RED, edge=0.6)
    sheet.lay(rect(left + 30, rail - 35, left + 50, rail - 10, 2), RED, lift=0.8, edge=0.6)
    sheet.lay(rect(left + 28, rail - 37, left + 52, rail - 34, 1.5), IVORY, edge=0.5)
    sheet.sink(rect(left + 33, rail - 32, left + 39, rail - 24, 1).mirrored(left + 40), NAVY, 0.6)
    sheet.tint(rect(left + 4, rail - 19, left + 72, rail - 16.5), "#FFF4D8")
    sheet.lay(rect(left, rail - 11.5, left + 76, rail - 7.5, 1), IRON, edge=0.4)


def stop_bubble(backing):
    """Fills the top of a 200 x 190 box, above the flagman and clear of the train that comes in below."""
    sheet, rail = Sheet(200, 190), 68
    plaque(sheet, rect(30, 2, 198, 84, 14).blend(polygon([(52, 60), (100, 60), (38, 116)]), 5), SKY, frame=4)
    for x in range(44, 186, 9):
        sheet.lay(rect(x, rail + 2, x + 5.5, rail + 6), WOOD, bevel=0.6)
    sheet.lay(rect(41, rail, 188, rail + 2.6), STEEL, edge=0.4)
    line, left, tail, turn = (166, 86, 46, 0) if backing else (62, 66, 182, 180)
    switcher(sheet, left, rail)
    sheet.lay(rect(line - 2.5, 31, line + 2.5, rail + 8, 1), RED, lift=1, edge=0.6)
    arrow = polygon([(0, -4.5), (18, -4.5), (18, -11), (34, 0), (18, 11), (18, 4.5), (0, 4.5)])
    sheet.lay(arrow.at(tail, 49, turn=turn), LIME, bevel=2, lift=1.2, edge=0.7)
    sheet.lay(rect(line - 22, 14, line + 22, 32, 4), RED, lift=1.2, edge=0.7)
    caption(sheet, "STOP", line, 23, 14)
    return sheet
