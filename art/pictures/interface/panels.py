"""Skins and panels that carry the game's white text."""

import numpy as np

from pictures.interface.finishes import BLUE, BRASS, GREEN, MAROON, NAVY, RED, WHITE, enamel, rgb
from pictures.interface.fittings import panel, plaque, rivet, scalloped
from pictures.interface.shapes import disc, lettering, line, polygon, rect
from pictures.interface.sheet import Sheet

LINING = "#D9B25A"
SHOP_WALL = enamel("#1B3B53", "#0A1926", gloss=0)


def text_button(finish):
    sheet = Sheet(190, 50)
    plaque(sheet, rect(1, 1, 189, 49, 12), finish)
    for x in (11, 179):
        rivet(sheet, x, 25, 1.9)
    return sheet


def new_corner():
    sheet = Sheet(50, 50, margin=6)
    band = polygon([(19, -1.5), (43, -1.5), (-1.5, 43), (-1.5, 19)])
    sheet.lay(band, BRASS, bevel=1, lift=1.3, edge=0.5)
    sheet.lay(band & line([(-20, 49.5), (49.5, -20)], 14.4), RED, bevel=2, rise=0.3)
    sheet.lay(lettering("NEW", 0, 0, 11.5).at(15, 15, turn=-45), WHITE, bevel=0.4, rise=0.3, lift=0.6)
    return sheet


def popup(width, height, zoom=1):
    sheet = Sheet(width, height, zoom=zoom)
    face = panel(sheet, rect(1, 1, width - 1, height - 1, 14))
    glow = disc(width / 2, 0.1 * height, 0.36 * width)
    sheet.tint(glow, "#4E93BE", 0.16, blur=0.12 * width, within=face)
    sheet.tint(scalloped(11, 11, width - 11, height - 11, 11).outline(0.8), LINING, 0.55)
    for x in (14.5, width - 14.5):
        for y in (14.5, height - 14.5):
            rivet(sheet, x, y, 3)
    return sheet


def title_bar():
    sheet = Sheet(250, 90, margin=6)
    tail = polygon([(-1, 31), (30, 31), (30, 59), (-1, 59), (6, 45)]).mirrored(125)
    sheet.lay(tail, BRASS, bevel=2, lift=2, edge=0.7)
    plaque(sheet, rect(11, 24, 239, 66, 8), MAROON, frame=3.2)
    return sheet


def level_banner():
    sheet = Sheet(350, 70)
    face = plaque(sheet, scalloped(1, 4, 349, 66, 10), NAVY, frame=4.2)
    sheet.tint(face.grow(-4.5).outline(0.8), LINING, 0.7)
    for x in (15.5, 334.5):
        rivet(sheet, x, 35, 2.2)
    return sheet


def yard_title():
    sheet = Sheet(300, 70, margin=2)
    plaque(sheet, scalloped(10, 20, 290, 60, 6), MAROON, frame=3)
    for x in (18.5, 281.5):
        rivet(sheet, x, 40, 1.7)
    return sheet


def shop_strip():
    sheet = Sheet(1136, 350, margin=0)
    sheet.lay(rect(-9, -9, 1145, 359), SHOP_WALL)
    for y in (0, 344):
        sheet.tint(rect(-20, y - 3, 1156, y + 9), "#000000", 0.6, blur=3)
        sheet.lay(rect(-9, y, 1145, y + 6), BRASS, bevel=1.6, edge=0.7)
        for x in range(24, 1136, 34):
            rivet(sheet, x, y + 3, 1.5)
    return sheet


def corner_shade():
    sheet = Sheet(400, 400, margin=0)
    reach = ((1 - sheet.x / sheet.width) ** 3 + (1 - sheet.y / sheet.height) ** 3) ** (1 / 3)
    depth = np.clip((1 - reach) / 0.6, 0, 1)
    sheet.cover(rgb("#04101A"), 0.5 * depth**2 * (3 - 2 * depth))
    return sheet


SHEETS = {
    "button": lambda: text_button(BLUE),
    "green-button": lambda: text_button(GREEN),
    "new-corner": new_corner,
    "popup-bg": lambda: popup(350, 250, zoom=500 / 350),
    "train-details-popup-bg": lambda: popup(250, 280),
    "title-bar": title_bar,
    "level-name-bg": level_banner,
    "home-yard-title": yard_title,
    "bar-texture": shop_strip,
    "black-bg": corner_shade,
}
