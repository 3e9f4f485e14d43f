"""Silhouettes, centred on the origin and about 32 points across."""

from pictures.interface.shapes import arc, curve, disc, line, polygon, rect, symmetric, union

MENU = union(line([(-12, y), (12, y)], 5.4) for y in (-10, 0, 10))
PLUS = rect(-14, -4, 14, 4, 1.8) | rect(-4, -14, 4, 14, 1.8)
TICK = line([(-11, 1), (-3.5, 9), (11, -9)], 7)
POWER = arc(13, 38, 322, 4.6) | line([(0, -16), (0, -2)], 4.6)
ARROW = symmetric([(0, -15), (14, 1), (5, 1), (5, 14)]).grow(1.2)
TRIANGLE = symmetric([(0, -14), (14, 9)]).grow(2)
SPEAKER = polygon([(-16, -5), (-10, -5), (-1, -13), (-1, 13), (-10, 5), (-16, 5)]).grow(1.2)
SOUND_WAVES = (arc(8.5, 52, 128, 3.2) | arc(15.5, 48, 132, 3.2)).at(-0.5, 0)
DOOR_AND_ARROW = line([(1, -8), (1, -14), (-14, -14), (-14, 14), (1, 14), (1, 8)], 3.8) | ARROW.at(
    7, 0, 0.7, turn=90
)
HEART = symmetric(curve((0, -7), (4, -18), (17, -14), (16, -3)) + curve((16, -3), (15, 5), (6, 10), (0, 15)))
DROP = symmetric(curve((0, -16), (3, -8), (10, -2), (10, 6)) + curve((10, 6), (10, 12), (5, 16), (0, 16)))


def steam_engine():
    boiler = rect(-14, -5, 8, 4.5, 3) | disc(-1, -5, 2.8) | rect(-16, -2, -13, 1.5, 1)
    chimney = symmetric([(3.4, -13.5), (3.8, -11.5), (1.8, -8.5), (1.8, -4)]).at(-9, 0)
    cab = (rect(5, -11, 15, 5) | rect(3, -13, 17, -10.4, 1)) - rect(7.4, -8.5, 12.6, -3, 1)
    frame = rect(-14, 3, 16, 6.5) | polygon([(-13, 4), (-13, 11.5), (-18.5, 11.5)])
    wheels = [(-8.3, 9.6, 3.4), (-0.3, 9.6, 3.4), (10, 7.2, 5.8)]
    body = (boiler | chimney | cab | frame) - union(disc(x, y, size + 1) for x, y, size in wheels)
    return body | union(disc(x, y, size) - disc(x, y, 0.3 * size) for x, y, size in wheels)


def trumpet(length, mouth):
    """An air horn with its throat at the origin, blowing to the left."""
    flare = curve((2, 0), (2, 0.55 * length), (3, 0.88 * length), (mouth, length))
    return symmetric(flare).at(0, 0, turn=90)
