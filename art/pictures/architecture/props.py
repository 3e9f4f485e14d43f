"""What stands about between buildings. Everything takes the place of its foot."""

import math

from pictures.architecture import palette
from pictures.architecture.patchwork import divide, patchwork, posts, shade
from pictures.kit.solids import box, lathe, placed, rod


def paving(x, y, top=2, colour=palette.PAVING, flag=11):
    box(x, y, (0, top - 0.1), shade(colour, 0.78), bevel=0.3)
    flags = [
        [
            (a + 0.25, c + 0.25, top),
            (b - 0.25, c + 0.25, top),
            (b - 0.25, d - 0.25, top),
            (a + 0.25, d - 0.25, top),
        ]
        for a, b in divide(*x, flag)
        for c, d in divide(*y, flag)
    ]
    patchwork(flags, colour, 0.04)


def platform(x, y, top=3):
    paving(x, y, top)
    box((x[0] + 1, x[1] - 1), (y[0] + 2, y[0] + 3.6), (top, top + 0.1), palette.YELLOW)


def lamp(x, y, z=0, height=32, colour=palette.GREEN):
    top = z + height
    lathe(x, y, [(2, z), (1.7, z + 4), (0.8, z + 6), (0.6, top - 1), (1.5, top)], colour)
    lathe(x, y, [(1.4, top), (2.3, top + 4.4)], palette.LAMPLIGHT)
    lathe(x, y, [(2.9, top + 4.4), (0.7, top + 6.2), (0.2, top + 8)], colour)


def floodlight(x, y, z=0, height=60):
    top = z + height
    lathe(x, y, [(2.4, z), (2.4, z + 3), (1.2, z + 3), (0.8, top)], palette.ZINC)
    rod((x - 6, y, top), (x + 6, y, top), 0.6, palette.IRON)
    for head in (x - 5, x, x + 5):
        box((head - 2, head + 2), (y - 2, y + 1), (top, top + 4), palette.IRON, bevel=0.3)
        box((head - 1.5, head + 1.5), (y - 2.2, y), (top + 0.5, top + 3.4), palette.LAMPLIGHT)


def bench(x, y, z=0, turn=0):
    with placed(x, y, z, turn):
        box((-8, 8), (-2.6, 2), (4, 5), palette.TIMBER, bevel=0.3)
        for low in (6, 8.4):
            box((-8, 8), (2, 2.9), (low, low + 1.8), palette.TIMBER, bevel=0.3)
        for leg in (-7, 6):
            box((leg, leg + 1), (-2.2, 2.8), (0, 4), palette.IRON)


def crate(x, y, z=0, size=9, turn=0, colour=palette.PALE_TIMBER):
    half, batten = size / 2, shade(colour, 0.74)
    with placed(x, y, z, turn):
        box((-half, half), (-half, half), (0, size), colour, bevel=0.2)
    for side in range(4):
        with placed(x, y, z, turn + 90 * side):
            corners = [(-half, -half, 0.5), (half, -half, 0.5), (half, -half, size), (-half, -half, size)]
            for start, end in (0, 1), (1, 2), (2, 3), (0, 2):
                rod(corners[start], corners[end], 0.6, batten)


def crates(x, y, z=0):
    crate(x, y, z, 10)
    crate(x + 12, y + 1, z, 9, turn=8)
    crate(x + 5, y + 1, z + 10, 7.5, turn=-14, colour=palette.TIMBER)


def barrel(x, y, z=0, colour=palette.BLUE):
    lathe(x, y, [(3.2, z), (3.2, z + 9)], colour)
    for hoop in (z + 2.6, z + 5.6):
        lathe(x, y, [(3.5, hoop), (3.5, hoop + 0.7)], shade(colour, 0.72))
    lathe(x, y, [(2.6, z + 9), (2.6, z + 9.1)], shade(colour, 0.8))


def barrels(x, y, z=0, colour=palette.BLUE):
    for dx, dy in (0, 0), (7.4, 0.6), (3, 6.8):
        barrel(x + dx, y + dy, z, colour)


def timber_stack(x, y, z=0, layers=4, colour=palette.DARK_TIMBER):
    for layer in range(layers):
        with placed(x, y, z + 2.4 * layer, 90 * layer):
            for i, place in enumerate((-9, -4, 1, 6)):
                box((-11, 11), (place, place + 3.2), (0, 2.4), shade(colour, 1 + 0.12 * (i % 3)), bevel=0.25)


def cabinet(x, y, z=0):
    box((x - 5, x + 5), (y - 3, y + 3), (z, z + 13), palette.ZINC, bevel=0.4)
    box((x - 5.7, x + 5.7), (y - 3.7, y + 3.7), (z + 13, z + 14), palette.DARK_SLATE, bevel=0.3)
    box((x - 1.6, x + 1.6), (y - 3.2, y), (z + 7, z + 10), palette.YELLOW)


def flag(x, y, z=0, height=40, colour=palette.RED):
    rod((x, y, z), (x, y, z + height), 0.5, palette.WHITE)
    wave = [(x + step, y - step / 2 + 1.3 * math.sin(step * 0.7), 4.5 - step / 4) for step in range(18)]
    top, low = ([(u, v, z + height - 5 + side * half) for u, v, half in wave] for side in (1, -1))
    patchwork([[low[i], low[i + 1], top[i + 1], top[i]] for i in range(17)], colour, 0.02)


def railing(path, z=0, height=9, colour=palette.WHITE, gap=9, radius=0.45):
    """Posts and two rails along a list of (x, y) corners; thicker and in timber it is a field fence."""
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        for level in (z + 0.5 * height, z + height):
            rod((x0, y0, level), (x1, y1, level), radius, colour)
        for share in posts(0, 1, gap / math.hypot(x1 - x0, y1 - y0)):
            x, y = x0 + (x1 - x0) * share, y0 + (y1 - y0) * share
            rod((x, y, z), (x, y, z + height + radius), 1.15 * radius, colour)


def picket_fence(path, z=0, height=8, colour=palette.WHITE):
    railing(path, z, height - 2, colour, gap=1000, radius=0.4)
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        for share in posts(0, 1, 3.4 / math.hypot(x1 - x0, y1 - y0)):
            x, y = x0 + (x1 - x0) * share, y0 + (y1 - y0) * share
            rod((x, y, z), (x, y, z + height - 0.1 * share), 0.8, colour)


def stairs(x, y, z, colour=palette.TIMBER, rail=palette.WHITE):
    """A flight that climbs from x[0] to x[1]."""
    steps = divide(*z, 3.4)
    for (a, b), (_, top) in zip(divide(*x, abs(x[1] - x[0]) / len(steps)), steps):
        box(sorted((a, b)), y, (top - 1, top), colour)
    for side in y:
        rod((x[0], side, z[0]), (x[1], side, z[1] - 1), 0.9, shade(colour, 0.75))
        rod((x[0], side, z[0] + 9), (x[1], side, z[1] + 9), 0.5, rail)
        for share in posts(0, 1, 0.25):
            u, level = x[0] + (x[1] - x[0]) * share, z[0] + (z[1] - z[0]) * share
            rod((u, side, level), (u, side, level + 9), 0.45, rail)


def ladder(x, y, z, colour=palette.IRON):
    for side in (x - 2.2, x + 2.2):
        rod((side, y, z[0]), (side, y, z[1]), 0.4, colour)
    for level in posts(z[0] + 2, z[1] - 1, 3.4):
        rod((x - 2.2, y, level), (x + 2.2, y, level), 0.3, colour)


def trestle(x, y, z, foot, head, colour=palette.IRON, tiers=2, radius=1.1):
    """Four cross-braced legs; foot and head are their distances from the centre lines."""
    levels = [
        [(x + dx * reach, y + dy * reach, level) for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        for share in posts(0, 1, 1 / tiers)
        for reach, level in [(foot + (head - foot) * share, z[0] + (z[1] - z[0]) * share)]
    ]
    for low, top in zip(levels, levels[1:]):
        for i in range(4):
            rod(low[i], top[i], radius, colour)
            for start, end in (top[i - 1], top[i]), (low[i - 1], top[i]), (top[i - 1], low[i]):
                rod(start, end, 0.5 * radius, colour)


def tank(x, y, z, radius, colour=palette.WHITE, hoops=palette.ZINC, lid=palette.ZINC, rise=None):
    """An upright tank or silo with a domed lid and a ladder."""
    rise = rise or 0.35 * radius
    lathe(x, y, [(radius, z[0]), (radius, z[1])], colour)
    for level in posts(z[0] + 1, z[1] - 2, 10):
        lathe(x, y, [(radius + 0.4, level), (radius + 0.4, level + 1)], hoops)
    dome = [((radius + 1) * math.cos(a), z[1] + rise * math.sin(a)) for a in posts(0, 1.45, 0.2)]
    lathe(x, y, dome, lid)
    lathe(x, y, [(2.2, z[1] + rise - 1), (2.2, z[1] + rise + 1.5)], palette.DARK_SLATE)
    ladder(x, y - radius - 1, z)


def container(x, y, z=0, colour=palette.BLUE, length=52):
    box((x, x + length), (y, y + 21), (z, z + 21), colour, bevel=0.5)
    for rib in posts(x + 3, x + length - 3, 4):
        box((rib - 0.8, rib + 0.8), (y - 0.5, y + 21.5), (z + 1.5, z + 21.3), shade(colour, 0.9))
    for bar in posts(y + 4, y + 17, 4.3):
        rod((x - 0.4, bar, z + 1), (x - 0.4, bar, z + 20), 0.35, palette.ZINC)
