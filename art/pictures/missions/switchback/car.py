"""The coal car that rolls down the switchback, and the help frames that show it at the points."""

import numpy as np

from pictures.interface.finishes import BRASS, IRON, IVORY, STEEL, enamel
from pictures.interface.shapes import disc, lettering, line, polygon, rect
from pictures.interface.sheet import Sheet
from pictures.missions.switchback.canvas import Canvas
from pictures.missions.switchback.layout import LEVEL_A, LEVEL_B, POINTS
from pictures.missions.switchback.scene import hillside, points_overlay

CAR_WIDTH, CAR_HEIGHT = 120, 38
PAINT = enamel("#F2622E", "#B02A14", gloss=0.3)
HELP_WIDTH, HELP_HEIGHT = 200, 130
# The part of the hillside that the help shows: its top left corner and its scale.
HELP_VIEW = (812, 108, 0.6)
# Whether the points are open, and the piece and the place on it where the car is.
HELP_FRAMES = (
    (False, LEVEL_A[2], 12),
    (True, LEVEL_A[2], 30),
    (True, POINTS["A"].lowered[0], 0),
    (True, LEVEL_B[2], -6),
    (False, LEVEL_B[2], -14),
    (False, LEVEL_B[1], 170),
)


def bogie(sheet, x):
    for axle in (x - 7, x + 7):
        sheet.lay(disc(axle, CAR_HEIGHT - 5, 4.6), STEEL, bevel=1, edge=0.4)
        sheet.sink(disc(axle, CAR_HEIGHT - 5, 3.3), IRON, 0.6)
    sheet.lay(line([(x - 7, 33), (x - 3, 30.5), (x + 3, 30.5), (x + 7, 33)], 2.4), IRON, lift=0.5)
    for axle in (x - 7, x + 7):
        sheet.lay(disc(axle, CAR_HEIGHT - 5, 1.3), BRASS)


def freight_car():
    sheet, rng = Sheet(CAR_WIDTH, CAR_HEIGHT, margin=1), np.random.default_rng(2)
    for x in rng.uniform(27, 93, 90):
        heap = 5.5 * (1 - ((x - 60) / 35) ** 2)
        sheet.lay(
            rect(-2, -1.6, 2, 1.6, 0.6).at(x, 8 - heap * rng.uniform(0.2, 1), turn=rng.uniform(0, 90)), IRON
        )
    for x in (47, 62):
        sheet.lay(polygon([(x, 27), (x + 11, 27), (x + 8, 33), (x + 3, 33)]), PAINT, edge=0.4)
    for x in (35, 85):
        bogie(sheet, x)
    sheet.lay(rect(20, 26, 100, 29, 1), IRON, edge=0.3)
    sheet.lay(rect(23, 8, 97, 26.5, 1), PAINT, lift=0.7, edge=0.5)
    for x in (24.5, 34, 43.5, 76.5, 86, 95.5):
        sheet.lay(rect(x - 1, 9, x + 1, 26), PAINT, bevel=0.8, lift=0.7)
    sheet.lay(rect(22, 7, 98, 9.6, 0.8), PAINT, bevel=0.9, lift=0.8, edge=0.4)
    sheet.lay(lettering("COAL", 60, 18, 9.5), IVORY, bevel=0.4, lift=0.4)
    return sheet


def help_frame(is_open, piece, along):
    canvas, frame = Canvas(HELP_WIDTH, HELP_HEIGHT), Sheet(HELP_WIDTH, HELP_HEIGHT, margin=0)
    left, top, scale = HELP_VIEW
    right, bottom = HELP_WIDTH - 3, HELP_HEIGHT - 3
    with canvas.within([(3, 3), (right, 3), (right, bottom), (3, bottom)]):
        with canvas.moved(3 - left * scale, -top * scale, scale=scale):
            canvas.paste(hillside(), 0, 0)
            canvas.paste(points_overlay("A", is_open), 0, 0)
            with canvas.moved(*piece.at(along), piece.angle):
                canvas.paste(freight_car(), -CAR_WIDTH / 2, -CAR_HEIGHT)
    border = rect(1, 1, HELP_WIDTH - 1, HELP_HEIGHT - 1, 6)
    frame.lay(border - border.grow(-4.5), BRASS, bevel=2.2, edge=0.7)
    canvas.paste(frame, 0, 0)
    return canvas
