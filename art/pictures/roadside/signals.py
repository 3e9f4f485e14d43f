"""Lineside signals. Their heads face the lower left and are built in a wall's frame."""

from pictures.architecture import openings, palette, props
from pictures.architecture.patchwork import divide
from pictures.kit.materials import glowing
from pictures.kit.solids import box, lathe, lettering, placed, rod

HOUSING = "#1D2126"
# The colour of each lens from the top down, lit and dark.
LENSES = (("#FF3320", "#561511"), ("#FFC61E", "#574510"), ("#2CF05A", "#11441F"))
FACING = -70
LENS_PITCH, LENS_RADIUS = 9.5, 3.5
CANTILEVER_HEADS = ((-5, 50, 96), (-5, 22, 96))
DWARF_SCALE = 0.72


def lens_height(number, size=1):
    return size * LENS_PITCH * (1 - number)


def head(x, y, z, size=1.0):
    with placed(x, y, z, FACING):
        for margin, depth, colour in (7.4, (0, 0.8), palette.WHITE), (6.4, (-0.3, 0.5), HOUSING):
            reach = LENS_PITCH * size
            box((-margin * size, margin * size), depth, (-reach, reach), colour)
            for end in (-reach, reach):
                rod((0, depth[0] + 0.02, end), (0, depth[1], end), margin * size, colour)
        box((-4 * size, 4 * size), (0.8, 6 * size), (-14 * size, 14 * size), HOUSING, bevel=1)
        for number, (_, dark) in enumerate(LENSES):
            level = lens_height(number, size)
            rod((0, 0, level), (0, -1, level), (LENS_RADIUS + 0.8) * size, "#4A525B")
            openings.disc(0, level, LENS_RADIUS * size, 1.1, dark)


def lamp(x, y, z, aspect, size=1.0):
    colour, level = LENSES[aspect][0], lens_height(aspect, size)
    with placed(x, y, z, FACING):
        openings.disc(0, level, (LENS_RADIUS + 0.7) * size, 1.2, glowing(colour, 0.7))
        openings.disc(0, level, 0.4 * LENS_RADIUS * size, 1.3, glowing(colour, 12))


def post(height, radius):
    box((-7, 7), (-7, 7), (0, 3.5), palette.CONCRETE, bevel=0.7)
    profile = [(2.2 * radius, 3.5), (2 * radius, 11), (radius, 14), (radius, height), (0.1, height + 5)]
    lathe(0, 0, profile, palette.ZINC)
    for stripe, (low, top) in enumerate(divide(16, 44, 5.6)):
        lathe(0, 0, [(radius + 0.2, low), (radius + 0.2, top)], palette.WHITE if stripe % 2 else palette.RED)
    props.ladder(7, -2, (0, height - 12), palette.ZINC)


def number_plate(text, z):
    with placed(-3, -1, z, FACING):
        box((-5, 5), (0, 0.6), (-3.5, 3.5), palette.WHITE, bevel=0.2)
        lettering(text, (0, -0.15, 0), 4.6, 8, HOUSING)


def mast_signal():
    post(96, 1.6)
    box((0, 10), (-6, 6), (66, 67), palette.IRON)
    props.railing([(2, -6), (10, -6), (10, 6)], 67, colour=palette.ZINC)
    head(-6, -2, 82)
    number_plate("12", 54)
    props.cabinet(14, -10)


def cantilever_signal():
    """The arm reaches over the track, high enough to clear the double-stack cars."""
    post(108, 2.4)
    for level in (88, 102):
        rod((2, 0, level), (2, 60, level), 1.2, palette.ZINC)
    for start, end in divide(0, 60, 12):
        for y in (start, end):
            rod((2, y, 88), (2, (start + end) / 2, 102), 0.65, palette.ZINC)
    rod((0, 0, 68), (2, 20, 88), 1, palette.ZINC)
    box((2, 10), (-4, 60), (87, 88), palette.IRON)
    props.railing([(10, -4), (10, 60)], 88, 11, palette.YELLOW)
    for place in CANTILEVER_HEADS:
        head(*place)
    number_plate("40", 54)
    props.cabinet(14, -8)


def cantilever_lamps(aspect):
    for number, place in enumerate(CANTILEVER_HEADS):
        lamp(*place, (aspect + 2 * number) % len(LENSES))


def dwarf_signal(aspect):
    box((-5, 7), (-6, 6), (0, 2.5), palette.CONCRETE, bevel=0.6)
    lathe(2, 1, [(2.6, 2.5), (1.6, 5), (1.6, 12)], palette.ZINC)
    box((11, 19), (-3, 3), (0, 5), palette.ZINC, bevel=0.6)
    head(0, 0, 16, DWARF_SCALE)
    lamp(0, 0, 16, aspect, DWARF_SCALE)
