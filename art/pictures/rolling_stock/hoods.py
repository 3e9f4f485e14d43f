"""The parts that hood units share, and the colours they are painted in."""

from typing import NamedTuple

from pictures.kit.solids import box
from pictures.rolling_stock import fittings, running_gear
from pictures.rolling_stock.hull import SQUARE, End, hull
from pictures.rolling_stock.running_gear import IRON, SAFETY_YELLOW, SIDES
from pictures.rolling_stock.vehicle import DECK

HOOD_HALF, CAB_HALF = 7.8, 11.4
WHITE, CREAM, INK = "#E2E5E8", "#F0DFB0", "#1B1E24"
BLUNT_POINT = End(3.4, 1.35)


class Livery(NamedTuple):
    body: str
    accent: str
    roof: str
    road: str
    number: str
    trim: str = SAFETY_YELLOW


def chassis(length, axles, livery, cab_x, bogie_colour=running_gear.GREY):
    running_gear.deck(length, livery.accent, livery.trim)
    running_gear.fuel_tank(running_gear.bogies(length, axles, colour=bogie_colour))
    for end in (0.7, length - 0.7):
        fittings.end_rail(end, livery.trim)
    for span in (7, cab_x[0]), (cab_x[1], length - 7):
        if span[1] - span[0] > 5:
            fittings.handrails(span, livery.trim)
    for side in SIDES:
        fittings.lamp(0, side * 7, DECK + 1.4, 0.8, 1.5)


def hood(skin, x, top, rounding=1.8, bow=SQUARE, brow=0.8, half=HOOD_HALF):
    hull(skin.paint, x, half, (DECK, top), (rounding, rounding), brow, bow=bow)


def cab(skin, x, top, livery, arch=3, panes=4, ink=WHITE, depth=6.5):
    """A full-width cab under a roof that is `arch` high, with windows `depth` deep."""
    eaves = top - arch
    glazing = eaves - 1.4 - depth, eaves - 1.4
    hull(skin.paint, x, CAB_HALF, (DECK, eaves + 0.3), (0.2, 0.2), 0)
    hull(livery.roof, (x[0] - 1, x[1] + 0.8), CAB_HALF + 0.4, (eaves - 0.3, top), (2 * arch + 0.5, arch), 0.4)
    skin.windows((x[0] + 3, x[1] - 3), glazing, 2, 1, running_gear.SILVER)
    skin.front.windows((-10, 10), glazing, panes, 1.3)
    skin.front_reach = x[0] + 2
    skin.text(livery.number, sum(x) / 2, (DECK + glazing[0]) / 2 + 1, 4.4, ink)
    for side in SIDES:
        box((x[0] + 1, x[0] + 1.5), (side * 11, side * 12.8), (glazing[0] + 2, glazing[1] - 1), IRON)
    box((x[1] - 8, x[1] - 2.5), (-3, 3), (top - 1, top + 0.9), running_gear.SILVER, 0.4)
    fittings.horn(x[0] + 1.5, top, 1)


def number_boards(x, z, colour):
    box((x - 1.8, x + 2), (-7, 7), (z - 1.5, z + 1.5), colour, 0.35)
    for side in SIDES:
        box((x - 1.9, x), (side * 3, side * 6.4), (z - 0.9, z + 0.9), WHITE)
    fittings.twin_lamps(x - 2.3, z, 1.2, 0.9)


def blister(skin, x, top, reach=10):
    """The dynamic brakes, or a radiator, standing out from the top of the long hood."""
    hull(skin.paint, x, reach, (top - 5.5, top + 0.4), (2.4, 1.6), bow=End(5, 2.6), stern=End(5, 2.6))
    skin.grille((x[0] + 5, x[1] - 5), (top - 4.6, top - 1.8), 3)
