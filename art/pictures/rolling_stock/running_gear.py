"""Everything below the deck."""

from pictures.architecture.patchwork import spread
from pictures.kit.materials import Paint, metal
from pictures.kit.solids import box, prism, rod
from pictures.rolling_stock.skin import Skin
from pictures.rolling_stock.vehicle import DECK, HALF_WIDTH, LOWEST_STEP, SILL

RAIL_TOP, HALF_GAUGE = 2, 8
WHEEL_RADIUS, AXLE_PITCH = 4.3, 11
SIDES = (-1, 1)
SOOT, IRON, GREY, SILVER = "#17191C", "#33373D", "#666D76", "#B4BBC2"
STEEL = metal("#D4D9DE")
SAFETY_YELLOW = "#F5BE1B"


def wheels(x, radius=WHEEL_RADIUS, colour="#2A2827"):
    z = RAIL_TOP + radius
    for side in SIDES:
        for reach, size, paint in (0.9, radius, STEEL), (1, radius - 0.75, colour), (1.4, 0.3 * radius, GREY):
            rod((x, side * (HALF_GAUGE - 0.7), z), (x, side * (HALF_GAUGE + reach), z), size, paint)
    rod((x, -HALF_GAUGE, z), (x, HALF_GAUGE, z), 1, SOOT)


def side_frame(axles, side, colour):
    first, last, y = axles[0], axles[-1], (side * 9.5, side * 10.5)
    box((first - 3, last + 3), y, (7.6, 9.6), colour, 0.35)
    for x in axles:
        box((x - 1.6, x + 1.6), (side * 9.4, side * 10.9), (4.9, 8.6), colour, 0.35)
        rod((x, side * 10, 6.3), (x, side * 11.3, 6.3), 0.95, SILVER)
    for a, b in zip(axles, axles[1:]):
        cradle = [(a, 8), (a + 3.6, 3.9), (b - 3.6, 3.9), (b, 8), (b - 1.6, 8), (b - 4.1, 5), (a + 4.1, 5)]
        prism([*cradle, (a + 1.6, 8)], "y", y, colour)
        for x in spread(a + 3.9, b - 3.9, 2):
            rod((x, side * 10.1, 5), (x, side * 10.1, 7.8), 0.6, SILVER)


def bogie(middle, count=2, colour=GREY, pitch=AXLE_PITCH):
    axles = spread(middle - count * pitch / 2, middle + count * pitch / 2, count)
    for x in axles:
        wheels(x)
    for side in SIDES:
        side_frame(axles, side, colour)
    box((axles[0], axles[-1]), (-6.5, 6.5), (5, SILL), SOOT)


def bogies(length, count=2, inset=9, colour=GREY):
    """One at each end; returns the room left between them."""
    reach = inset + count * AXLE_PITCH
    for middle in ((inset + reach) / 2, length - (inset + reach) / 2):
        bogie(middle, count, colour)
    return reach + 3, length - reach - 3


def couplers(length):
    for end, outward in (0, -1), (length, 1):
        box((end - 3 * outward, end + 3.4 * outward), (-1.2, 1.2), (9, 11.4), IRON)
        box((end + 2.4 * outward, end + 5.2 * outward), (-2, 2), (8.4, 12), "#5B4A40", 0.6)
        rod((end, -4, 11), (end + 2.6 * outward, -4.5, 6.5), 0.45, SOOT)


def fuel_tank(x, colour=IRON):
    half = [(8.5, 4), (10.6, 5.2), (11.5, 7.6), (11.5, 10), (10.5, SILL)]
    prism(half + [(-y, z) for y, z in half[::-1]], "x", x, Paint(colour, 0.3), smooth=True)
    for strap in (x[0] + 3, x[1] - 3):
        box((strap - 0.4, strap + 0.4), (-11.7, 11.7), (7, SILL), GREY)
    rod((x[0] + 7, -11, 9.2), (x[0] + 7, -12, 9.6), 1, "#D8342A")


def steps(x, colour=SAFETY_YELLOW):
    for side in SIDES:
        box(x, (side * 8, side * 9), (LOWEST_STEP, SILL), SOOT)
        for z in (LOWEST_STEP, 8.6):
            box(x, (side * 9, side * HALF_WIDTH), (z, z + 0.8), colour)
        for edge in x:
            box((edge - 0.3, edge + 0.3), (side * 9, side * 11.9), (LOWEST_STEP + 0.2, SILL), IRON)


def warning_stripes(colour):
    skin = Skin(4, IRON)
    for z in range(-12, 16, 6):
        skin.front.shape(
            [(-12, z + 12), (0, z), (12, z + 12), (12, z + 15), (0, z + 3), (-12, z + 15)], colour
        )
    return skin.paint


def plough(colour, reach=3.5):
    """Its tip stays inside the box, whose corner is the front step."""
    blade = [(1, -HALF_WIDTH), (0, -HALF_WIDTH), (-reach, 0), (0, HALF_WIDTH), (1, HALF_WIDTH)]
    prism(blade, "z", (LOWEST_STEP, 8.6), colour, 0.3)


def deck(length, sill, trim=SAFETY_YELLOW):
    """A hood unit's frame: walkway, striped pilots, corner steps and couplers."""
    box((0, length), (-HALF_WIDTH, HALF_WIDTH), (SILL, DECK - 0.1), sill, 0.3)
    box((0.7, length - 0.7), (-11.2, 11.2), (SILL, DECK), "#565B62")
    box((0, 1.2), (-HALF_WIDTH, HALF_WIDTH), (LOWEST_STEP, SILL), warning_stripes(trim))
    box((length - 1.2, length), (-HALF_WIDTH, HALF_WIDTH), (LOWEST_STEP, SILL), IRON)
    for x in (1.5, 6.5), (length - 6.5, length - 1.5):
        steps(x, trim)
    couplers(length)
