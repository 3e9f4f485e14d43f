"""Windows, doors, signs and clocks, drawn in a wall's frame and centred on x."""

import math

from pictures.architecture import palette
from pictures.architecture.patchwork import divide, polygons, shade, spread
from pictures.kit.solids import box, lettering, rod


def panel(x, z, width, height, depth, colour):
    box((x - width / 2, x + width / 2), (-depth, 0), (z, z + height), colour)


def disc(x, z, radius, depth, colour, degrees=360):
    angles = [math.radians(angle) for angle in range(0, min(degrees + 1, 360), 15)]
    polygons([[(x + radius * math.cos(a), -depth, z + radius * math.sin(a)) for a in angles]], colour)


def spoke(x, z, length, degrees, depth, colour, start=0.0, radius=0.35):
    dx, dz = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    rod((x + start * dx, -depth, z + start * dz), (x + length * dx, -depth, z + length * dz), radius, colour)


def glass(x, z, width, height, frame=palette.WHITE, panes=(2, 2)):
    left, right, top = x - width / 2, x + width / 2, z + height
    panel(x, z - 1, width + 2, height + 2, 0.7, frame)
    panel(x, z, width, height, 0.8, palette.GLASS)
    glint = (left, z + 0.3 * height), (right, z + 0.75 * height), (right, top), (left, top)
    polygons([[(u, -0.85, v) for u, v in glint]], shade(palette.GLASS, 1.35))
    for bar in range(1, panes[0]):
        panel(left + width * bar / panes[0], z, 0.7, height, 1.1, frame)
    for bar in range(1, panes[1]):
        panel(x, z + height * bar / panes[1] - 0.35, width, 0.7, 1.05, frame)


def fanlight(x, z, width, frame=palette.WHITE, stone=palette.SANDSTONE):
    disc(x, z, width / 2 + 2.8, 0.6, stone, 180)
    disc(x, z, width / 2 + 1, 0.75, frame, 180)
    disc(x, z + 0.4, width / 2 - 0.2, 0.9, shade(palette.GLASS, 1.35), 180)
    for degrees in (45, 90, 135):
        spoke(x, z, width / 2, degrees, 0.9, frame, radius=0.3)


def window(x, z, width=9, height=14, frame=palette.WHITE, panes=(2, 2), arched=False, shutters=None):
    glass(x, z, width, height, frame, panes)
    panel(x, z - 2.2, width + 4, 1.4, 1.9, palette.SANDSTONE)
    if arched:
        fanlight(x, z + height, width, frame)
    else:
        panel(x, z + height + 1, width + 3.4, 1.7, 1.1, palette.SANDSTONE)
    for side in (-1, 1) if shutters else ():
        panel(x + side * (width * 0.7 + 1.2), z - 0.5, width * 0.4, height + 1, 0.9, shutters)


def windows(start, end, count, z, **style):
    for x in spread(start, end, count):
        window(x, z, **style)


def ribbon(start, end, z, height, frame=palette.WHITE, pane=9, rows=1):
    """An unbroken strip of glazing."""
    for a, b in divide(start, end, pane):
        glass((a + b) / 2, z, b - a - 1.2, height, frame, (1, rows))


def round_window(x, z, radius=4, frame=palette.WHITE):
    disc(x, z, radius + 1.4, 0.7, frame)
    disc(x, z, radius, 0.8, palette.GLASS)
    for degrees in (0, 90):
        spoke(x, z, radius, degrees, 0.9, frame, start=-radius)


def door(x, width=10, height=20, colour=palette.GREEN, frame=palette.WHITE, arched=False, z=0):
    panel(x, z, width + 2.6, height + 1.3, 1.1, frame)
    panel(x, z, width, height, 1.2, shade(colour, 0.5))
    for a, b in divide(x - width / 2, x + width / 2, 8.5):
        middle, leaf = (a + b) / 2, b - a
        panel(middle, z, leaf - 0.4, height, 1.4, colour)
        panel(middle, z + 0.55 * height, 0.6 * leaf, 0.33 * height, 1.5, palette.SKY_GLASS)
        panel(middle, z + 0.12 * height, 0.6 * leaf, 0.3 * height, 1.7, shade(colour, 0.82))
    box((x - width / 2 - 2, x + width / 2 + 2), (-4, 0), (z, z + 1.2), palette.GREY_STONE, bevel=0.3)
    if arched:
        fanlight(x, z + height + 1, width, frame)


def barn_door(x, width, height, colour=palette.RED, frame=palette.WHITE, z=0):
    panel(x, z, width, height, 1.2, colour)
    for a, b in divide(x - width / 2, x + width / 2, width / 2):
        corners = [(a, -1.3, z + 0.7), (b, -1.3, z + 0.7), (b, -1.3, z + height), (a, -1.3, z + height)]
        for start, end in (0, 1), (1, 2), (2, 3), (3, 0), (0, 2), (1, 3):
            rod(corners[start], corners[end], 0.65, frame)


def roller_door(x, width, height, colour=palette.ZINC, frame=palette.YELLOW, z=0):
    panel(x, z, width + 3.4, height + 1.7, 1.1, frame)
    panel(x, z, width, height, 1.2, shade(colour, 0.55))
    for low, top in divide(z, z + height, 3):
        panel(x, low, width, top - low - 0.55, 1.45, colour)


def sign(x, z, width, text, height=9, board=palette.GREEN, ink=palette.WHITE, depth=1.6):
    panel(x, z - 0.8, width + 1.6, height + 1.6, depth, palette.BRASS)
    panel(x, z, width, height, depth + 0.2, board)
    lettering(text, (x, -depth - 0.35, z + height / 2), 0.66 * height, width - 4, ink)


def clock(x, z, radius=7, rim=palette.GREEN):
    rod((x, 0, z), (x, -1.3, z), radius + 1.3, rim)
    disc(x, z, radius, 1.4, "#FAF6E8")
    for hour in range(12):
        spoke(x, z, 0.92 * radius, 30 * hour, 1.4, palette.IRON, start=0.76 * radius, radius=0.25)
    spoke(x, z, 0.72 * radius, 35, 1.6, palette.IRON, radius=0.45)
    spoke(x, z, 0.5 * radius, 145, 1.6, palette.IRON, radius=0.55)


def awning(x, z, width, colour=palette.RED, reach=8):
    profile = (0, z), (-reach, z - 0.5 * reach), (-reach, z - 0.5 * reach - 2)
    for stripe, (a, b) in enumerate(divide(x - width / 2, x + width / 2, 3.6)):
        cloth = [[(a, *low), (b, *low), (b, *top), (a, *top)] for top, low in zip(profile, profile[1:])]
        polygons(cloth, palette.WHITE if stripe % 2 else colour)
