"""The driver's desk: engine switch, horn, throttle and direction lever, and the signs that guide them."""

from pictures.interface.finishes import (
    AMBER_LAMP,
    BLACK,
    BLUE,
    BRASS,
    GREEN_LAMP,
    IRON,
    LIME,
    MAROON,
    RED,
    STEEL,
    WHITE,
    ramp,
)
from pictures.interface.fittings import caption, emboss, gloss, name_plate, panel, plaque, rivet
from pictures.interface.shapes import disc, line, oval, polar, polygon, rect, symmetric
from pictures.interface.sheet import Sheet, chamfered
from pictures.interface.symbols import POWER, TRIANGLE, trumpet

DIAL = (50, 46)
THROTTLE_NOTCHES = 11
NOTCH_COLOURS = ("#FF4630", "#FF9A1E", "#FFDD33", "#9BE234", "#3ECF4A")
TRACK_ANGLE = 29.85


def dial(finish):
    sheet = Sheet(100, 100, margin=4)
    sheet.lay(disc(*DIAL, 41), BRASS, bevel=2.2, lift=2.4, edge=0.7)
    sheet.sink(disc(*DIAL, 38), IRON, depth=1)
    for angle in range(0, 360, 45):
        x, y = polar(34.8, angle + 22.5)
        rivet(sheet, DIAL[0] + x, DIAL[1] + y, 1.5)
    plaque(sheet, disc(*DIAL, 31), finish, frame=2.2, lift=1)
    return sheet


def engine_switch(running):
    sheet = dial(GREEN_LAMP if running else MAROON)
    if running:
        sheet.tint(disc(*DIAL, 30).outline(5), "#7DFF5A", 0.4, blur=3)
        sheet.tint(POWER.at(*DIAL, 1.12).grow(1.6), "#0A6A1C", 0.9, blur=0.6)
    emboss(sheet, POWER.at(*DIAL, 1.12), WHITE)
    name_plate(sheet, "ENGINE ON" if running else "ENGINE OFF", 50, 86)
    return sheet


def horn():
    sheet = dial(BLUE)
    sheet.lay(rect(55, 42, 61, 62, 1) | rect(50, 60, 66, 64, 1.5), STEEL, lift=1, edge=0.4)
    for y, length, mouth in ((37, 27, 8), (50, 37, 11.5)):
        sheet.lay(trumpet(length, mouth).at(67, y), BRASS, bevel=4, lift=1.2, edge=0.5)
        sheet.lay(rect(64, y - 4.8, 71, y + 4.8, 2), BRASS, bevel=2.5, edge=0.5)
        sheet.lay(oval(67 - length, y, 3.4, mouth), BRASS, bevel=1, edge=0.5)
        sheet.sink(oval(66.7 - length, y, 1.8, mouth - 2), BLACK, depth=0.5)
    name_plate(sheet, "HORN", 50, 86)
    return sheet


def throttle_grip():
    sheet = Sheet(100, 40)
    sheet.shadow(rect(3, 1, 97, 23, 8), 3.5)
    sheet.lay(rect(6, 1, 94, 23, 5), RED, bevel=11, rise=0.85, edge=0.7)
    sheet.tint(line([(12, 5.5), (88, 5.5)], 2), "#FFFFFF", 0.5, blur=0.7)
    for x in (19, 25, 31, 69, 75, 81):
        sheet.tint(line([(x, 2), (x, 22)], 1.2), "#4A0508", 0.6)
    for left, right, radius in ((2, 13, 4.5), (87, 98, 4.5), (39, 61, 3)):
        sheet.lay(rect(left, -0.5, right, 24.5, radius), BRASS, bevel=4.5, lift=0.6, edge=0.6)
    rivet(sheet, 50, 12, 3.6, STEEL)
    return sheet


def throttle_scale():
    sheet = Sheet(80, 140, margin=24)
    panel(sheet, rect(1, -10, 79, 154, 11), frame=3.4)
    sheet.lay(rect(33, -2, 47, 146, 7), STEEL, lift=0.8, edge=0.4)
    sheet.sink(rect(35.5, 0.5, 44.5, 143.5, 4.5), BLACK, depth=2)
    for notch in range(THROTTLE_NOTCHES):
        share = notch / (THROTTLE_NOTCHES - 1)
        y, length = 5 + 134 * share, 19 - 11 * share
        colour = "#%02X%02X%02X" % tuple(int(255 * level) for level in ramp(share, NOTCH_COLOURS))
        bars = rect(29 - length, y - 3, 29, y + 3, 1.6).mirrored(40)
        sheet.tint(bars.grow(1), "#000000", 0.6)
        sheet.tint(bars, colour, 0.45, blur=2)
        sheet.tint(bars, colour)
        sheet.tint(bars.grow(-0.7) & rect(0, y - 4, 80, y - 0.4), "#FFFFFF", 0.35)
    return sheet


def direction_lever(forward):
    sheet = Sheet(40, 120, margin=24)
    panel(sheet, rect(-10, -2, 50, 134, 11), frame=3.4)
    for y, turn, lit in ((14, 0, forward), (118, 180, not forward)):
        pointer = TRIANGLE.at(20, y, 0.62, turn)
        sheet.lay(pointer, AMBER_LAMP if lit else IRON, bevel=2, edge=0.7)
        sheet.tint(pointer, "#FFC82A", 0.55 * lit, blur=3)
    sheet.lay(rect(11, 30, 29, 102, 9), STEEL, lift=0.8, edge=0.4)
    sheet.sink(rect(13.5, 32.5, 26.5, 99.5, 6.5), BLACK, depth=2)
    knob = 42 if forward else 90
    sheet.lay(rect(8, 58, 32, 74, 4), BRASS, bevel=4, lift=1, edge=0.5)
    sheet.lay(line([(20, 66), (20, knob)], 8), STEEL, bevel=4, lift=2, edge=0.5)
    sheet.lay(disc(20, knob, 15), RED, bevel=15, rise=0.9, lift=3, edge=0.7)
    return sheet


def green_arrow():
    sheet = Sheet(100, 70)
    arrow = symmetric([(0, -50), (25, -14), (10.5, -17), (10.5, 44), (0, 36)]).grow(2)
    arrow = arrow.at(49, 34, turn=-90 - TRACK_ANGLE)
    sheet.lay(arrow.grow(2.2), WHITE, lift=2.2, edge=0.8)
    sheet.lay(arrow.grow(-0.6), LIME, bevel=12, rise=0.45, edge=0.7, profile=chamfered)
    return sheet


def stop_sign():
    sheet = Sheet(50, 50, margin=8)
    octagon = polygon([polar(25, 22.5 + 45 * corner) for corner in range(8)]).grow(1.2).at(25, 25)
    sheet.lay(octagon, WHITE, lift=1.8, edge=0.7)
    sheet.lay(octagon.grow(-2.4), RED, bevel=2, rise=0.3)
    gloss(sheet, octagon.grow(-2))
    caption(sheet, "STOP", 25, 25, 15, WHITE)
    return sheet


SHEETS = {
    "turn-on": lambda: engine_switch(running=True),
    "turn-off": lambda: engine_switch(running=False),
    "whistle": horn,
    "throttle": throttle_grip,
    "throttle-steps": throttle_scale,
    "direction-selector-forward": lambda: direction_lever(forward=True),
    "direction-selector-backward": lambda: direction_lever(forward=False),
    "green-arrow": green_arrow,
    "stop-sign": stop_sign,
}
