"""Trains that take their power from a wire."""

from pictures.architecture.patchwork import posts
from pictures.kit.solids import box, lathe, placed, rod
from pictures.rolling_stock import fittings
from pictures.rolling_stock.cab_units import ROOF_GREY, pilot, underframe
from pictures.rolling_stock.hoods import INK, WHITE, number_boards
from pictures.rolling_stock.hull import End, hull
from pictures.rolling_stock.running_gear import GREY, IRON, SILVER, SOOT
from pictures.rolling_stock.skin import Skin
from pictures.rolling_stock.vehicle import HALF_WIDTH, SILL


def power_line(x, z):
    rod((x[0], -4, z + 3), (x[1], -4, z + 3), 0.45, "#C9773A")
    for post in posts(*x, 14):
        lathe(post, -4, [(1.1, z - 1), (0.7, z + 3)], "#D9D2C2")


def e60(length, top):
    skin, yellow = Skin(length, "#123C4E"), "#FFC81E"
    for end, inward in (-4, 1), (length + 4, -1):
        skin.shape([(end, 0), (end + 44 * inward, 0), (end + 24 * inward, 33), (end, 33)], yellow)
        skin.windows(sorted((end + 13 * inward, end + 25 * inward)), (top - 14, top - 6.5), 2, frame=SILVER)
    skin.band(17, 20, yellow)
    skin.band(top - 2.4, top + 2, ROOF_GREY)
    skin.doors((46, length - 46), (21, top - 15), 14)
    skin.grille((46, length - 46), (top - 13, top - 6), 12, SILVER)
    skin.text("VOLTA VALLEY", length / 2, 29, 8, WHITE)
    for x in (28, length - 34):
        skin.cab_door(x, (SILL + 4, top - 5.5))
    skin.front.windows((-9.6, 9.6), (top - 14, top - 6.5), 2, 3, SILVER)
    skin.front.text("60", 0, 22, 6, INK)
    underframe(length, 3)
    pilot(IRON)
    ends = End(3, 1.5)
    hull(skin.paint, (0.5, length), HALF_WIDTH, (SILL, top), (3.6, 3), 2, ((32, 0), (top, 3)), ends, ends)
    number_boards(4, top - 3, IRON)
    fittings.twin_lamps(0, 29.5)
    fittings.horn(12, top)
    fittings.pantograph(44, top, 3)
    fittings.pantograph(length - 52, top, 17)
    power_line((54, length - 62), top)
    for x in (70, 104), (112, 146), (154, 186):
        with placed(y=2.5):
            fittings.roof_grille(x, top + 1, 4.6, SILVER)


def multiple_unit(length, top):
    """Two coaches, the first with a streamlined cab."""
    skin, red, joint = Skin(length, WHITE), "#E01E2C", length / 2 + 6
    skin.sweep((4, 46), (0, 26), (0, 18.5), red)
    skin.patch((34, length + 4), (25.5, top - 7), INK)
    skin.patch((36, length + 4), (top - 2.4, top + 2), "#9AA2AB")
    for start, end in (38, joint - 2), (joint + 2, length):
        skin.windows((start + 17, end - 17), (27, top - 8.5), round((end - start - 34) / 13), 2.5)
        for x in (start + 4, end - 13):
            skin.patch((x, x + 9), (SILL + 2, top - 6), red, 0.8)
            skin.windows((x + 1.4, x + 7.6), (26, top - 8.5), 2, 1.2)
        for x in (start + 12, end - 40):
            box((x, x + 20), (-5, 5), (top - 1, top + 2), SILVER, 1)
            fittings.fans((x + 1, x + 19), top + 1.2, 2, 3, GREY)
    skin.text("SWIFT", 100, 22, 4.2, red)
    for start, end in (0, joint - 2), (joint + 2, length):
        with placed(start):
            underframe(end - start, tank=GREY)
    pilot(IRON)
    rake = [(SILL + (top - SILL) * i / 10, 27 * abs((i - 1) / 9) ** 1.7 - 1) for i in range(11)]
    hull(skin.paint, (0, joint - 2), HALF_WIDTH, (SILL, top), (6, 5), 8, rake, End(13, 2.4))
    hull(skin.paint, (joint + 2, length), HALF_WIDTH, (SILL, top), (6, 5), stern=End(5, 3))
    box((joint - 3, joint + 3), (-10, 10), (SILL + 1, top - 3), SOOT, 1)
    skin.front.patch((-8.6, 8.6), (27, top - 3.4), INK, 2.5)
    skin.front.windows((-7, 7), (29, top - 5.4))
    fittings.twin_lamps(0.8, 20.5, 6)
    fittings.pantograph(joint + 62, top, 15)
