"""The block instruments on which a train asks to enter, and their three lamps."""

from functools import partial

from pictures.interface.finishes import (
    AMBER_LAMP,
    BLACK,
    GREEN,
    GREEN_LAMP,
    IRON,
    MAROON,
    NAVY,
    RED_LAMP,
    STEEL,
    enamel,
)
from pictures.interface.fittings import emboss, name_plate, panel, plaque, rivet
from pictures.interface.shapes import disc, line, rect
from pictures.interface.sheet import Sheet
from pictures.interface.symbols import steam_engine

SIZE = (180, 110)
CALL_BUTTON = (110, 55)
LAMP_X, LAMP_RADIUS = 42, 9
# Height, lit glass, its glow and the unlit glass.
LAMPS = (
    (30, RED_LAMP, "#FF4A2A", enamel("#5E1410", "#300806")),
    (55, AMBER_LAMP, "#FFC02A", enamel("#634410", "#332004")),
    (80, GREEN_LAMP, "#52F04A", enamel("#14501E", "#06280C")),
)


def terminal(case, button, title):
    sheet = Sheet(*SIZE)
    for y in (30, 80):
        sheet.lay(line([(-20, y), (20, y)], 11), STEEL, bevel=5.5, lift=2, edge=0.7)
        sheet.lay(rect(7, y - 9, 16, y + 9, 2), IRON, bevel=2, edge=0.6)
    # It waits just off the screen, so its shadow has to end inside the box.
    panel(sheet, rect(14, 4, 173, 106, 13), frame=4, finish=case)
    sheet.lay(rect(27, 15, 57, 95, 15), IRON, bevel=1.6, lift=1, edge=0.5)
    for y, _, _, unlit in LAMPS:
        sheet.lay(disc(LAMP_X, y, LAMP_RADIUS + 2), STEEL, bevel=1.2, edge=0.4)
        sheet.lay(disc(LAMP_X, y, LAMP_RADIUS), unlit, bevel=7, edge=0.4)
    for y in range(37, 75, 6):
        sheet.lay(line([(149, y), (162, y)], 2.6), BLACK, rise=-0.8)
    for y in (17, 93):
        rivet(sheet, 161, y, 2.4)
    plaque(sheet, disc(*CALL_BUTTON, 32), button, frame=4)
    emboss(sheet, steam_engine().at(CALL_BUTTON[0] + 0.5, CALL_BUTTON[1] - 1, 1.15), bevel=0.8)
    name_plate(sheet, title, CALL_BUTTON[0], 12, 11)
    return sheet


def lit_lamp(y, glass, glow, _unlit):
    sheet = Sheet(*SIZE, margin=0)
    sheet.tint(disc(LAMP_X, y, LAMP_RADIUS + 3), glow, 0.7, blur=3.5)
    sheet.lay(disc(LAMP_X, y, LAMP_RADIUS), glass, bevel=7)
    return sheet


SHEETS = {
    "terminal-control": lambda: terminal(NAVY, GREEN, "GUEST TRAIN"),
    "class-1-terminal": lambda: terminal(MAROON, NAVY, "JUNCTION"),
    **{f"terminal-control-signal-{number}": partial(lit_lamp, *lamp) for number, lamp in enumerate(LAMPS, 1)},
}
