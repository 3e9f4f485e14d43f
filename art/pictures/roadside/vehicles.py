"""Road vehicles, built about their middle with the nose towards -X."""

from pictures.architecture import palette
from pictures.architecture.patchwork import divide, polygons, shade
from pictures.kit.materials import glass
from pictures.kit.solids import box, placed, rod

TYRE = "#1B1D20"
CHROME = "#C9CFD4"
WINDOW = glass()
TAIL_LIGHT = "#E2261C"
PAINTS = ("#C92A22", "#1F68C4", "#EDB51E", "#D2D6DA", "#1F8A5A", "#E8741A", "#39414B")
# Where the cabin's foot and its roof begin and end.
SALOON = ((-9, 13), (-4, 8))
ESTATE = ((-9, 18.5), (-4, 16.5))
PICKUP = ((-9, 4), (-5, 3))


def wheels(axles, track, radius):
    for x in axles:
        rod((x, -track, radius), (x, track, radius), radius, TYRE)
        rod((x, -track - 0.15, radius), (x, track + 0.15, radius), 0.55 * radius, CHROME)


def lights(length, width, z):
    for y in (-width + 1, width - 4):
        box((-length - 0.25, -length + 1), (y, y + 3), (z, z + 1.7), palette.LAMPLIGHT, bevel=0.3)
        box((length - 1, length + 0.25), (y, y + 3), (z, z + 1.7), TAIL_LIGHT, bevel=0.3)
    box((-length - 0.2, -length + 1), (5 - width, width - 5), (z - 0.4, z + 1.7), TYRE)
    for x in (-length, length):
        box((x - 0.9, x + 0.9), (-width, width), (z - 2.6, z - 1.1), CHROME, bevel=0.5)


def cabin(foot, roof, width, z, paint):
    """Glass all round, leaning in from the waist to the roof."""
    low, top = (
        [(x[0], -half, level), (x[1], -half, level), (x[1], half, level), (x[0], half, level)]
        for x, half, level in ((foot, width, z[0]), (roof, width - 1.2, z[1]))
    )
    polygons([[low[i - 1], low[i], top[i], top[i - 1]] for i in range(4)], WINDOW)
    for start, end in zip(low, top):
        rod(start, end, 0.6, paint)
    middle = sum(roof) / 2
    for side in (-1, 1):
        rod((middle, side * width, z[0]), (middle, side * (width - 1.2), z[1]), 0.55, paint)
        mirror = side * (width + 1.4)
        box((foot[0] + 1, foot[0] + 2), (mirror - 1, mirror + 1), (z[0], z[0] + 1.5), paint, bevel=0.3)
    box(
        (roof[0] - 0.6, roof[1] + 0.6),
        (0.6 - width, width - 0.6),
        (z[1] - 0.5, z[1] + 0.9),
        paint,
        bevel=0.65,
    )


def car(paint, shape=SALOON):
    wheels((-12, 12), 8.4, 3.3)
    box((-19.5, 19.5), (-8.1, 8.1), (2.2, 8.6), paint, bevel=1.7)
    box((-17, 17), (-8.2, 8.2), (6.3, 6.7), CHROME)
    lights(19.4, 7.6, 5.2)
    cabin(*shape, 7.4, (8.4, 13.4), paint)
    if shape is PICKUP:
        box((5.5, 18), (-6.5, 6.5), (8, 8.7), shade(paint, 0.35))
        box((7, 14), (-5, 2), (8, 12.5), palette.PALE_TIMBER, bevel=0.4)
    if shape is ESTATE:
        for y in (-4.5, 4.5):
            rod((-1, y, 14.9), (14, y, 14.9), 0.4, CHROME)


def lorry_cab(paint):
    box((-38, -21), (-10, 10), (5, 14), paint, bevel=2.2)
    box((-38.3, -37), (-4.5, 4.5), (6.5, 12.5), CHROME, bevel=0.3)
    box((-27, -11), (-10.8, 10.8), (5, 16), paint, bevel=1.4)
    cabin((-26.5, -11.5), (-24, -12), 10.2, (15.8, 22.5), paint)
    box((-34, 37), (-8, 8), (4, 8.5), palette.IRON)
    lights(38, 10, 6.5)
    for side in (-1, 1):
        rod((-9.8, 9 * side, 8), (-9.8, 9 * side, 29), 0.8, CHROME)
        rod((-7, 9 * side, 5.5), (6, 9 * side, 5.5), 2.4, CHROME)
    wheels((-29, 18, 28), 11.2, 4.4)


def lorry(paint=PAINTS[0]):
    """It carries no lettering, because the junction shows it mirrored."""
    lorry_cab(paint)
    box((-8, 38), (-11.5, 11.5), (9.5, 32), "#D2D6DA", bevel=0.7)
    for low, top, colour in (13, 17, paint), (18, 19.4, palette.YELLOW):
        box((-8.1, 38.1), (-11.6, 11.6), (low, top), colour)
    for x, _ in divide(-6, 42, 6):
        box((x, x + 0.7), (-11, 11), (31, 32.25), palette.ZINC)


def bus():
    paint, ivory = "#1F7FC4", "#E2DFD0"
    wheels((-24, 22), 11.2, 4.4)
    box((-38, 38), (-11, 11), (3, 15), paint, bevel=1.8)
    box((-38.1, 38.1), (-11.1, 11.1), (11, 12.6), palette.YELLOW, bevel=0.7)
    box((-37.6, 37.6), (-10.6, 10.6), (13, 23.5), WINDOW, bevel=1.4)
    for x, _ in divide(-35, 44, 10):
        box((x - 0.6, x + 0.6), (-10.9, 10.9), (14, 23), ivory)
    box((-38, 38), (-11, 11), (22, 27), ivory, bevel=2.2)
    box((-38.2, -37), (-6, 6), (23, 25.4), "#F59A1A")
    box((-4, 16), (-6, 6), (26, 29), palette.ZINC, bevel=1)
    for x in (-24, 24):
        box((x, x + 7), (-3.5, 3.5), (26, 27.7), palette.ZINC, bevel=0.4)
    lights(38, 10, 6.5)


def parked(x, y, turn, number, z=1):
    with placed(x, y, z, turn):
        car(PAINTS[number % len(PAINTS)], (SALOON, ESTATE, SALOON, PICKUP)[number % 4])
