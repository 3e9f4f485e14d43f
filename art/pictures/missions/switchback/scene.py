"""The switchback's hillside, and the overlays that the game lays on it."""

from functools import cache

import numpy as np

from pictures.missions.switchback import nature, works
from pictures.missions.switchback.canvas import Canvas, band, gradient, height_at, lowered, tone
from pictures.missions.switchback.layout import (
    HEIGHT,
    LEVEL_A,
    LEVEL_B,
    LEVEL_C,
    LEVEL_D,
    POINTS,
    WIDTH,
    rail_line,
)
from pictures.missions.switchback.nature import contour

# The overhang fills the sky of a 4:3 screen and the gap under the picture on a very wide one.
ABOVE, BELOW = 340, 40
CLOUDS = (170, -215, 90), (620, -270, 60), (930, -170, 105), (470, -75, 70), (1060, -50, 48), (90, -60, 44)
# Where the rails enter each tunnel, and the outline of the rock above.
TUNNELS = (
    ((62, 114), ((-20, 8), (30, 20), (70, 38), (92, 52))),
    ((104, 495), ((-20, 378), (50, 392), (110, 416), (134, 432))),
)
PORTAL_HALF_WIDTH = 17


def backdrop(canvas):
    canvas.rect(
        0, -200, WIDTH, 200, gradient((0, -200), (0, 110), tone(nature.HAZE, alpha=0), tone(nature.HAZE))
    )
    for place in CLOUDS:
        nature.cloud(canvas, *place)
    peaks = (
        (0, 10),
        (170, -40),
        (330, 30),
        (520, -8),
        (620, 20),
        (780, -62),
        (900, 0),
        (1010, -24),
        (1136, 30),
    )
    nature.mountains(canvas, peaks, ("#44609C", "#6A86BC", "#A9BADC", "#F0EEF0"), 0.15)
    ridges = (0, 50), (260, 40), (450, 84), (640, 56), (850, 104), (1040, 62), (1136, 78)
    nature.mountains(canvas, ridges, ("#235C58", "#3A7C64", "#62A070", "#9CC488"), 0.14)
    far = contour((0, 84), (300, 96), (620, 142), (860, 158), (1140, 126))
    nature.meadow(canvas, far, "#6FA82C")
    nature.wood(canvas, far, (90, WIDTH), 120, 24, 20)
    canvas.fill(nature.under(lowered(far, 3)), tone(nature.HAZE, alpha=0.12))
    near = contour((0, 104), (130, 112), (450, 158), (780, 208), (960, 206), (1140, 176))
    nature.meadow(canvas, near)
    for span, count in ((130, 290), 6), ((400, 520), 5), ((640, 820), 6), ((1060, 1130), 3):
        nature.wood(canvas, near, span, count, 62, 8)


def bank(canvas, knots, woods, rocks):
    line = contour(*knots)
    nature.meadow(canvas, line)
    for span, count, height, depth in woods:
        nature.wood(canvas, line, span, count, height, depth)
    for x, drop in rocks:
        y = height_at(line, x) + drop
        nature.ground_shadow(canvas, x, y + 5, 18)
        nature.boulder(canvas, x, y, 8)
        nature.boulder(canvas, x + 11, y + 4, 4.5)
        nature.bush(canvas, x - 24, y + 6, 7, nature.SPRING if x % 20 else nature.SUMMER)


def permanent_way(canvas, line):
    works.ballast(canvas, line)
    works.rails(canvas, line)


def upper_levels(canvas):
    line = rail_line(LEVEL_A)
    works.viaduct(canvas, line, range(140, 660, 70), height=60)
    permanent_way(canvas, line)
    knots = (-4, 196), (120, 228), (300, 250), (520, 256), (700, 262), (900, 258), (1140, 250)
    bank(canvas, knots, [((10, 70), 3, 58, 24), ((300, 440), 4, 50, 40)], [(200, 26), (510, 18)])
    line = rail_line(LEVEL_B)
    canvas.fill(band([point for point in line if point[0] > 600], 8, 150), tone("#0A2A10", alpha=0.4))
    works.trestle(canvas, line, (600, 1116), 372)
    works.pier(canvas, POINTS["A"].buffer, 372)
    wall = [point for point in line if point[0] <= 600]
    works.viaduct(canvas, wall, height=60)
    works.ballast(canvas, wall)
    works.rails(canvas, line)
    knots = (232, 346), (420, 340), (600, 340), (760, 356), (940, 366), (1140, 352)
    bank(canvas, knots, [((690, 790), 3, 44, 40)], [(610, 20), (950, 14)])


def lower_levels(canvas):
    line = rail_line(LEVEL_C)
    works.pier(canvas, POINTS["B"].buffer, 320)
    ledge = [(-10, line[0][1]), *line]
    nature.cliff(canvas, lowered([point for point in ledge if point[0] < 560], 6), 120)
    works.viaduct(canvas, [point for point in line if point[0] > 500], height=60)
    works.coping(canvas, [point for point in ledge if point[0] <= 502])
    permanent_way(canvas, line)
    knots = (-4, 440), (180, 446), (330, 440), (500, 426), (700, 446), (900, 452), (1140, 446)
    bank(canvas, knots, [((190, 300), 4, 56, 34), ((450, 530), 3, 46, 36)], [(390, 28), (620, 18)])
    line = rail_line(LEVEL_D)
    works.pier(canvas, POINTS["C"].buffer, 440)
    works.viaduct(canvas, [*line, (WIDTH, line[-1][1] - 4)], height=60)
    permanent_way(canvas, line)
    knots = (-4, 514), (360, 519), (600, 504), (850, 486), (1000, 474), (1140, 462)
    bank(canvas, knots, [((1070, 1130), 3, 40, 66)], [(700, 14), (850, 20), (980, 26)])


def tunnel_mouths(canvas):
    for (x, y), knots in TUNNELS:
        crest = contour(*knots)
        with canvas.within([(0, -ABOVE), (x + 60, -ABOVE), (x + 60, y + works.DECK), (0, y + works.DECK)]):
            nature.cliff(canvas, crest, 130)
        works.portal(canvas, x, y)
        for along, colours in (8, nature.SUMMER), (x - 22, nature.SPRING):
            nature.bush(canvas, along, height_at(crest, along) + 10, 9, colours)


@cache
def hillside():
    canvas = Canvas(WIDTH, HEIGHT, ABOVE, BELOW)
    backdrop(canvas)
    upper_levels(canvas)
    lower_levels(canvas)
    for points in POINTS.values():
        works.buffer_stop(canvas, points.buffer)
        works.signal_post(canvas, *points.signal)
    tunnel_mouths(canvas)
    for ((x, _), _), level in zip(TUNNELS, (LEVEL_A, LEVEL_D)):
        permanent_way(
            canvas, [point for point in rail_line(level) if x - PORTAL_HALF_WIDTH <= point[0] < x + 64]
        )
    return canvas


def tunnel():
    """All that lies left of each opening, so that the cars vanish into it."""
    canvas = Canvas(WIDTH, HEIGHT)
    for (x, y), _ in TUNNELS:
        edge = x - PORTAL_HALF_WIDTH
        with canvas.within([(0, y - 60), (edge, y - 60), (edge, y + works.DECK), (0, y + works.DECK)]):
            canvas.paste(hillside(), 0, 0)
    return canvas


def lowered_ramp(points, hinge):
    """From the hinge, over the gap that the physics leaves, to where the ramp meets the level below."""
    below, outward = rail_line(points.level_below), np.sign(points.buffer.angle)
    ramp = [
        (x, y)
        for x, y in rail_line(points.lowered)
        if (x - hinge[0]) * outward > 8 and y < height_at(below, x)
    ]
    line = sorted([hinge, *ramp])
    return [(x, height_at(line, x)) for x in np.arange(line[0][0], line[-1][0])]


def points_overlay(name, is_open):
    canvas, points = Canvas(WIDTH, HEIGHT), POINTS[name]
    mast_x, mast_y = points.signal
    raised = rail_line(points.raised)
    hinge = min(raised[0], raised[-1], key=lambda end: abs(end[0] - mast_x))
    line, colour = (lowered_ramp(points, hinge), works.GO) if is_open else (raised, works.STOP)
    eye = hinge[0] + 56 * np.sign(points.buffer.angle)
    canvas.stroke([(mast_x, mast_y - 40), (eye, height_at(line, eye) + 4)], 1.2, tone(works.IRON))
    works.girder(canvas, line, colour)
    works.pin(canvas, hinge[0], hinge[1] + 8, 5)
    works.pin(canvas, mast_x, mast_y - 39, 3.2)
    works.signal_light(canvas, mast_x, mast_y, colour)
    return canvas
