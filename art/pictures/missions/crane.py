"""The rail crane, built about its turntable, and the turbocharger that it brings."""

import math

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import divide, posts
from pictures.kit.solids import ball, box, lathe, placed, rod

YELLOW = "#F0B416"
STEEL = "#B9C1C8"
# The crane stands three tracks behind the locomotive.
REACH = 222
BOOM_FOOT, BOOM_HEAD = (0, -16, 26), (0, -REACH, 228)
HOOK_BLOCK = 158
BOOM_BAYS = 14


def carriage():
    box((-50, 50), (-12, 12), (10, 17), palette.IRON, bevel=0.8)
    for stripe, span in enumerate(divide(-50, 50, 6)):
        box(span, (-12.3, 12.3), (12, 16), palette.IRON if stripe % 2 else YELLOW)
    for x in (-40, -28, 28, 40):
        rod((x, -9, 6.3), (x, 9, 6.3), 4.3, "#4A5058")
        box((x - 6, x + 6), (-10.4, 10.4), (5.4, 8), palette.IRON, bevel=0.6)
    for end in (-49, 49):
        props.railing([(end, -11), (end, 11)], 17, colour=YELLOW)
    lathe(0, 0, [(15, 17), (15, 22)], "#4A5058")


def engine_house():
    box((-17, 17), (-16, 38), (22, 48), YELLOW, bevel=2)
    box((-18, 18), (-10, 39), (47, 50), palette.WHITE, bevel=1.2)
    box((-16, 16), (38, 52), (20, 42), palette.RED, bevel=2.5)
    box((-31, -15), (-26, -4), (24, 47), YELLOW, bevel=1.5)
    box((-32, -14), (-27, -3), (46, 48.5), palette.WHITE, bevel=1)
    with placed(-23, -26, 0):
        openings.glass(0, 32, 10, 11, palette.IRON, (1, 1))
    with placed(-31, -15, 0, -90):
        openings.glass(0, 34, 15, 9, palette.IRON, (2, 1))
    with placed(-17, 18, 0, -90):
        for level in posts(29, 42, 2.2):
            openings.panel(-2, level, 22, 1, 0.4, palette.IRON)
    roofs.pipe(8, 28, (50, 60), 1.8)
    ball((-23, -15, 50), 2, "#FF7A1A")


def boom_frame(share):
    half = 2.5 + 5.5 * min(1, 5 * share + 0.2, 3 * (1 - share))
    _, y, z = (foot + (head - foot) * share for foot, head in zip(BOOM_FOOT, BOOM_HEAD))
    corners = (-1, -1), (1, -1), (1, 1), (-1, 1)
    return [(half * across, y + 0.64 * half * up, z + 0.77 * half * up) for across, up in corners]


def boom():
    frames = [boom_frame(share) for share in posts(0, 1, 1 / BOOM_BAYS)]
    for bay, (low, top) in enumerate(zip(frames, frames[1:])):
        paint = palette.RED if bay >= BOOM_BAYS - 2 else YELLOW
        for i in range(4):
            rod(low[i], top[i], 1.3, paint)
            rod(top[i - 1], top[i], 0.65, paint)
            rod(low[i - bay % 2], top[i - 1 + bay % 2], 0.65, paint)
    rod((-3.5, *BOOM_HEAD[1:]), (3.5, *BOOM_HEAD[1:]), 5.5, palette.IRON)
    for x in (-9, 9):
        for y in (-6, 36):
            rod((x, y, 48), (x / 2, 26, 92), 1.4, YELLOW)
        rod((x / 2, 26, 92), (x / 4, -REACH, BOOM_HEAD[2] + 5), 0.55, palette.IRON)
    rod((-6, 26, 92), (6, 26, 92), 3, palette.IRON)


def crane():
    carriage()
    engine_house()
    boom()
    with placed(0, -REACH, HOOK_BLOCK, -45):
        for x in (-2.6, 0, 2.6):
            rod((x, 0, 0), (x, 0, BOOM_HEAD[2] - HOOK_BLOCK), 0.6, palette.IRON)
        box((-4.5, 4.5), (-2, 2), (-6, 6), palette.RED, bevel=1.6)
        hook = [(3 * math.sin(a), 0, -11 + 3 * math.cos(a)) for a in posts(0, 4.8, 0.6)]
        for start, end in zip([(0, 0, -6), *hook], hook):
            rod(start, end, 1, STEEL)


def volute(x, colour):
    """A snail-shell housing that swells towards its outlet."""
    for angle in posts(0, math.tau, 0.09):
        reach, swell = 7 + 0.5 * angle, 2.6 + 0.42 * angle
        ball((x, reach * math.cos(angle), reach * math.sin(angle)), swell, colour)
    rod((x, 10.1, 0), (x, 10.1, 15), 5, colour)
    roofs.pipe(x, 10.1, (13, 16), 5, colour)
    rod((x - 3, 0, 0), (x + 3, 0, 0), 8, colour)


def turbocharger():
    """Its cable reaches up behind the crane's own, so that no gap opens as the game lowers it."""
    with placed(0, -REACH, HOOK_BLOCK - 40):
        rod((0, 0, 24), (0, 0, BOOM_HEAD[2] - HOOK_BLOCK + 36), 0.55, palette.IRON)
        for x in (-9, 9):
            rod((0, 0, 25), (x, 0, 9), 0.5, palette.IRON)
        volute(-9, STEEL)
        volute(10, "#C2482A")
        rod((-9, 0, 0), (10, 0, 0), 4.5, palette.IRON)
        rod((-18, 0, 0), (-9, 0, 0), 6.6, palette.BLUE)
        with placed(-18, 0, 0, -90):
            openings.disc(0, 0, 5.5, 0.1, "#15181C")
            for degrees in range(0, 360, 40):
                openings.spoke(0, 0, 5.2, degrees, 0.2, STEEL, radius=0.55)
