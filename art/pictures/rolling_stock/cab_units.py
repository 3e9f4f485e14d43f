"""Diesels and the gas turbine whose bodies are the full width of the frame."""

import random

from pictures.architecture.patchwork import spread
from pictures.kit.lettering import SLANTED
from pictures.kit.solids import box, placed, rod
from pictures.rolling_stock import fittings, running_gear
from pictures.rolling_stock.hoods import INK, WHITE
from pictures.rolling_stock.hull import End, hull
from pictures.rolling_stock.running_gear import GREY, IRON, SILVER, SOOT
from pictures.rolling_stock.skin import Skin
from pictures.rolling_stock.vehicle import HALF_WIDTH, SILL

ARCHED = (8, 6)
ROOF_GREY = "#7B838D"


def underframe(length, axles=2, colour=GREY, tank=IRON):
    running_gear.fuel_tank(running_gear.bogies(length, axles, 12, colour), tank)
    running_gear.couplers(length)
    running_gear.steps((length - 6, length - 1), SILVER)


def pilot(colour):
    running_gear.plough(colour)
    hull(colour, (0, 11), 11.4, (6, SILL + 0.5), (0.3, 0.3), 0, bow=End(5, 2.4))


def bulldog(skin, length, top, nose=22, bow=End(11, 2.3)):
    """A rounded nose below a two-piece windscreen, and an arched body behind."""
    bonnet = top - 12
    hull(skin.paint, (0, nose + 14), HALF_WIDTH - 0.05, (SILL, bonnet), (6, 6), 5, ((SILL, 0), (top, 3)), bow)
    rake = (bonnet - 2, 0), (top, 6)
    hull(skin.paint, (nose - 3, length), HALF_WIDTH, (SILL, top), ARCHED, 5, rake, End(6, 1.8))
    for side in (-1, 1):
        corners = (0.8, bonnet + 1.4), (10, bonnet + 0.4), (9.4, top - 5), (0.8, top - 4.2)
        skin.front.pane([(side * y, z) for y, z in corners], SILVER)
    skin.windows((nose + 8.5, nose + 16), (bonnet - 0.5, top - 6.5), frame=SILVER)
    skin.cab_door(nose + 20, (SILL + 3, top - 5.5))
    fittings.lamp(1, 0, bonnet - 4.4, 2, 8)
    fittings.horn(nose + 13, top)


def sharknose(length, top):
    skin, orange = Skin(length, "#35577E"), "#FF8A14"
    bolt = [
        (-4, 21),
        (34, 21),
        (28, 16.5),
        (length + 4, 16.5),
        (length + 4, 20),
        (40, 20),
        (52, 30),
        (-4, 30),
    ]
    skin.shape(bolt, orange)
    skin.patch((24, length + 4), (top - 3.6, top + 2), "#A9B2BC")
    skin.grille((56, length - 8), (top - 13, top - 8), 8, SILVER)
    skin.text("STORMLINE", 100, 27, 7, WHITE, SLANTED)
    underframe(length)
    pilot(IRON)
    # The prow leans forward over the pilot.
    prow = (SILL, 4), (top - 18, -3), (top - 12, -1)
    hull(skin.paint, (0, 36), HALF_WIDTH - 0.05, (SILL, top - 13), (5, 2.6), 4, prow, End(15, 1.25))
    rake = (top - 14, 0), (top, 6)
    hull(skin.paint, (15, length), HALF_WIDTH, (SILL, top), (7, 5), 2, rake, End(8, 1.15))
    for side in (-1, 1):
        corners = (0.8, top - 11.4), (10.4, top - 11.8), (10.2, top - 6), (0.8, top - 4.6)
        skin.front.pane([(side * y, z) for y, z in corners], SILVER)
    skin.windows((29, 37), (top - 12, top - 6.5), frame=SILVER)
    skin.cab_door(42, (SILL + 3, top - 5.5))
    skin.louvres((12, 24), (31, top - 16))
    fittings.lamp(-2.6, 0, top - 17.5, 1.9, 8)
    fittings.horn(32, top)
    fittings.fans((50, 78), top, 2)
    fittings.roof_grille((82, 110), top, 4.6)
    fittings.hatch((114, 132), top, GREY, 4.6)
    fittings.exhaust(141, top - 0.4, (2.6, 3.4))


def prairie_cab(length, top):
    skin, brown = Skin(length, "#EBD9A8"), "#7A3418"
    skin.sweep((2, 34), (SILL - 2, 28), (SILL - 2, 19), brown)
    skin.sweep((2, 34), (28, 29.4), (19, 20.4), "#E8491C")
    skin.patch((22, length + 4), (top - 3.8, top + 2), brown)
    skin.grille((52, length - 5), (top - 10, top - 6.6), 9, SILVER)
    skin.text("PRAIRIE", 92, 25.6, 5.6, brown)
    for x in (60, 124):
        skin.porthole(x, 26)
    underframe(length, colour=SILVER)
    pilot(brown)
    bulldog(skin, length, top, 20)
    fittings.fans((58, 110), top, 4, 3.8, SILVER)
    for x in (117, 127):
        fittings.stack(x, top, 2.4)


def rust(skin, length, top):
    chance = random.Random(3)
    for _ in range(130):
        x, z, size = (
            chance.uniform(0, length),
            chance.triangular(SILL, top + 4, top),
            chance.uniform(0.4, 2.2),
        )
        colour = chance.choice(("#8A4418", "#6B3414", "#A85C22"))
        skin.disc(x, z, size, colour + "90")
        skin.shape([(x - size, z), (x + size, z), (x, z - 7 * size)], colour + "48")


def centipede(length, top):
    skin, faded = Skin(length, "#64806F", roughness=0.8, streaks=0.4), "#C9B77E"
    skin.sweep((2, 40), (22, 31), (20, 23), faded)
    skin.patch((26, length + 4), (top - 3.6, top + 2), "#665E58")
    skin.grille((62, 150), (top - 13, top - 7.5), 8)
    skin.grille((length - 62, length - 10), (26, top - 8), 4)
    skin.text("OLD DOMAIN", 118, 29, 6.4, faded)
    rust(skin, length, top)
    skin.patch((166, 178), (18, 34), SOOT)
    for middle, axles in (24, 2), (length / 2 - 43, 4), (length / 2 + 43, 4), (length - 24, 2):
        running_gear.bogie(middle, axles, "#7A5238", 19 if axles == 4 else 13)
    running_gear.couplers(length)
    pilot("#5C4030")
    bulldog(skin, length, top, 26)
    skin.front.shape([(2, top - 10), (5, top - 5), (6, top - 8), (9, top - 6), (8, top - 11)], SOOT)
    fittings.lamp(0.2, 0, top - 16.4, 2.1, 2, SOOT)
    for x in (70, 84, 130, 144):
        fittings.stack(x, top, 3, 2.2, "#6B3A1E")
    fittings.hatch((94, 120), top, "#7A4A2A", 4.4)
    fittings.fans((length - 66, length - 10), top, 4, colour="#7A5238")


def f59phi(length, top):
    skin, coral, plum = Skin(length, WHITE), "#F2493E", "#5A1E5E"
    skin.sweep((14, 84), (0, 27), (0, 19), plum)
    skin.sweep((14, 84), (27, 32), (19, 22.5), coral)
    skin.sweep((112, 170), (19, 22.5), (19, 38), coral)
    skin.patch((40, length + 4), (top - 3, top + 2), ROOF_GREY)
    skin.grille((58, 82), (top - 13, top - 7), 3, SILVER)
    skin.grille((length - 46, length - 6), (top - 12, top - 7), 4, SILVER)
    skin.text("CORAL COAST", 98, 31.5, 6, plum, SLANTED)
    underframe(length, tank=plum)
    pilot(plum)
    rake = [(SILL + (top - SILL) * i / 10, 21 * abs((i - 1.5) / 8.5) ** 2 - 1) for i in range(11)]
    hull(skin.paint, (0, length), HALF_WIDTH, (SILL, top), (7, 6), 8, rake, End(12, 2.3))
    skin.front.patch((-12, 12), (top - 16, top - 5), INK)
    skin.front.windows((-9.4, 9.4), (top - 14.6, top - 6.6), 2)
    skin.shape([(17, top - 16), (41, top - 16), (38, top - 6.4), (24, top - 6.4)], INK)
    skin.windows((28, 36), (top - 14.4, top - 8))
    skin.cab_door(45, (SILL + 4, top - 7))
    fittings.twin_lamps(2.2, 31.5)
    fittings.twin_lamps(0, 19, 6.5, 1)
    fittings.horn(46, top)
    fittings.fan(68, top)
    fittings.exhaust(88, top)
    fittings.hatch((96, 124), top, SILVER, 4.6)
    fittings.fans((length - 46, length - 8), top, 3, 4.2)


def f40phm(length, top):
    skin, orange = Skin(length, "#1A46B0"), "#FF7A1A"
    skin.band(0, 21, "#C5CBD2")
    skin.band(21, 24, orange)
    skin.patch((28, length + 4), (top - 2.6, top + 2), "#39404C")
    skin.doors((52, length - 6), (SILL + 1, top - 13), 15)
    skin.grille((50, 78), (top - 11, top - 5.5), 3)
    skin.grille((length - 56, length - 8), (top - 11, top - 5.5), 5)
    skin.text("LAKELINK", 104, 30.5, 7.4, WHITE)
    for y in range(-18, 18, 6):
        skin.front.shape([(y, 15), (y + 3, 15), (y + 12, 26), (y + 9, 26)], orange)
    underframe(length)
    pilot(IRON)
    # The windscreen slopes straight up from the tip of the nose.
    rake = (top - 19, 0), (top - 4, 12), (top, 15)
    hull(skin.paint, (1, length), HALF_WIDTH, (SILL, top), (4.4, 3.4), 2, rake, End(4.5, 1.4))
    skin.front.patch((-11, 11), (top - 15.5, top - 4.6), INK, 1)
    skin.front.windows((-9.6, 9.6), (top - 14, top - 6), 2)
    skin.pane([(14, top - 14), (30, top - 14), (30, top - 6.5), (20, top - 6.5)], SILVER)
    skin.cab_door(35, (SILL + 4, top - 5.5))
    fittings.twin_lamps(0.4, top - 21)
    fittings.twin_lamps(1.4, 15.5, 8, 0.9)
    fittings.horn(24, top)
    fittings.beacon(34, top)
    fittings.fan(62, top, 5.2, SILVER)
    fittings.hatch((76, 112), top, GREY, 6)
    fittings.exhaust(86, top + 0.6)
    fittings.fans((length - 54, length - 10), top, 3, 5.2, SILVER)


def meridian_stripes(skin):
    skin.band(0, 24, "#0A8F8A")
    skin.band(25, 26.4, "#FF8A1E")
    skin.band(0, 15.4, "#26384A")


def p42(length, top):
    skin = Skin(length, "#CDD2D8")
    meridian_stripes(skin)
    skin.patch((34, length + 4), (top - 2.2, top + 2), ROOF_GREY)
    for x, count in ((66, 96), 3), ((length - 66, length - 18), 5):
        skin.grille(x, (top - 14, top - 6.5), count)
    skin.text("MERIDIAN", 138, 35, 9, "#087A78", SLANTED)
    skin.text("42", 30, 19.8, 5.5, WHITE)
    underframe(length, tank="#26384A")
    pilot("#26384A")
    rake = (SILL, 1.5), (22, 0), (30, 3), (top, 24)
    hull(skin.paint, (0, length), HALF_WIDTH, (SILL, top), (4.6, 4.6), 4, rake, End(6, 3))
    skin.front.patch((-9.8, 9.8), (top - 16, top - 4.6), INK, 1.5)
    skin.front.windows((-8.6, 8.6), (top - 14, top - 6.4), 2)
    skin.pane([(22, top - 15), (38, top - 15), (38, top - 7.5), (29, top - 7.5)])
    for x in (45, length - 12):
        skin.cab_door(x, (SILL + 4, top - 7))
    fittings.twin_lamps(2.6, 31.5)
    fittings.twin_lamps(0, 20.5, 6.5)
    fittings.horn(44, top)
    fittings.roof_grille((64, 96), top)
    fittings.hatch((104, 134), top, SILVER, 6)
    fittings.exhaust(146, top, (4, 4))
    fittings.fans((length - 66, length - 18), top, 3, 5.6)


def turbine_skin(length, top):
    skin = Skin(length, "#B3141E")
    skin.band(0, 19, "#C5CBD2")
    skin.band(20, 21.6, "#FFC22A")
    skin.band(top - 3.8, top + 2, ROOF_GREY)
    return skin


def gas_turbine(length, top):
    """A cab unit, the turbine unit and a fuel tender."""
    skin, turbine, tender = turbine_skin(length, top), (144, 290), (294, length)
    skin.sweep((2, 36), (21, 33), (20.2, 21.4), "#FFC22A")
    skin.grille((58, 132), (top - 13, top - 7.5), 7, SILVER)
    skin.doors((150, 284), (23, top - 7), 15)
    skin.grille((150, 176), (26, top - 8), 3, SILVER)
    skin.text("8500", 94, 30, 8, WHITE)
    skin.text("SUNFIRE", 230, 34, 12, "#FFC22A", SLANTED)
    skin.text("FUEL 23", sum(tender) / 2, 30, 7, WHITE)
    for start, end in (0, 140), turbine, tender:
        with placed(start):
            underframe(end - start, 3, SILVER)
    pilot(SILVER)
    bulldog(skin, 140, top, 21, End(8, 3))
    hull(skin.paint, turbine, HALF_WIDTH, (SILL, top), ARCHED)
    hull(skin.paint, tender, HALF_WIDTH, (SILL, top - 1), (11, 11), 3, bow=End(4, 3))
    box((138, 146), (-6, 6), (SILL + 2, top - 8), SOOT)
    fittings.fans((58, 118), top, 4, 4.2, SILVER)
    fittings.exhaust(128, top)
    fittings.roof_grille((152, 210), top, 4.8, SILVER)
    rod((224, 0, top - 5), (228, 0, top + 4), 6, SILVER, end_radius=7)
    rod((227.6, 0, top + 3.1), (228.04, 0, top + 4.09), 6, SOOT)
    fittings.hatch((246, 282), top, SOOT, 4.6)
    for x in spread(*tender, 3):
        fittings.hatch((x - 5, x + 5), top - 0.5, SILVER, 3.6)
