"""The title picture. The widest screens show only its bottom 511 points, and menus cover its middle."""

import numpy as np

from pictures.covers import atmosphere, lineside
from pictures.covers.lineside import FREIGHT
from pictures.interface.finishes import GOLD, MAROON, NAVY
from pictures.interface.fittings import caption, plaque, rivet, scalloped
from pictures.interface.shapes import lettering, rect
from pictures.interface.sheet import Sheet
from pictures.kit.camera import View
from pictures.kit.lights import Light, Sun
from pictures.kit.render import PIXELS_PER_POINT
from pictures.kit.solids import placed
from pictures.landscape import farms
from pictures.registry import Drawn, Loose, Rendered
from pictures.yard import main_building, towers, town, works

SIZE, ORIGIN, ZOOM = (1136, 852), np.array((568, 560)), 1.62
VIEW = View(27, -47, 1250)
AFTERNOON = Light(
    Sun((-0.8, 0.12, 0.62), 3.3, (1, 0.87, 0.66), 5), Sun((-0.1, -1, 0.32), 1.15), (0.72, 0.84, 1), 0.5
)
SIGN_SIZE, SIGN_PLACE = (300, 130), (824, 708)
STEAM = ("#8C96AA", "#D9D8DC", "#FFF8EA")

# Each track's Y, the X of its train's front, and the train.
HERO = 76, -262, ["big-boy-steam", *["cargo"] * 9]
TRAINS = (
    (-84, -300, ["alco-c415", *FREIGHT]),
    (-4, -262, ["EMD-SD40-2", "EMD-GP38-2", *FREIGHT[::-1], *FREIGHT]),
    HERO,
    (150, 330, ["ge-p42-genesis", *["Amtrak-superliner"] * 5]),
)
# Nearest corners, in world units.
BUILDINGS = (
    (main_building.brick_station, 20, -232),
    (towers.signal_box, -50, 205),
    (works.goods_depot, 120, 200),
    (town.high_street, 560, 250),
    (town.cottages, 330, 520),
    (farms.windmill, 170, 620),
)
# The middle of each wood, its reach and its number of trees.
WOODS = (
    (-50, 400, 90, 6),
    (110, 450, 60, 3),
    (420, -240, 100, 6),
    (800, -220, 130, 6),
    (450, 950, 260, 26),
    (1000, 750, 300, 28),
    (1300, 330, 160, 10),
    (-130, -232, 35, 2),
)


def yard():
    lineside.meadow((-1500, 4000), (-1500, 4000))
    for y, front, names in TRAINS:
        lineside.track((-520, 1800), y)
        lineside.train(front, y, names)
    for build, x, y in BUILDINGS:
        with placed(x, y, lineside.GROUND):
            build()
    for place in WOODS:
        lineside.wood(*place)


def name_sign():
    sheet = Sheet(*SIGN_SIZE, margin=12)
    plaque(sheet, scalloped(2, 2, 298, 104, 15), NAVY, frame=6, lift=5)
    sheet.lay(lettering("Quorvel", 150, 53, 69), GOLD, bevel=3, lift=3, edge=1.2)
    plaque(sheet, rect(62, 94, 238, 124, 8), MAROON, frame=3)
    caption(sheet, "RAIL YARD", 150, 109, 17)
    for x in (76, 224):
        rivet(sheet, x, 109, 2.4)
    return sheet


def splash():
    scene = Rendered(yard, SIZE, ORIGIN, ZOOM, False, True, 5, VIEW, AFTERNOON, oversampling=1, samples=20)
    image, _ = scene.make()
    chimney = PIXELS_PER_POINT * (ORIGIN + ZOOM * VIEW.project((HERO[1] + 37, HERO[0], 57)))
    image = atmosphere.plume(image, chimney, (250, -330), 85, STEAM)
    image = atmosphere.dimmed(image, "#0C1C30", top=0.4, corners=0.3)
    sign = name_sign()
    image.alpha_composite(sign.image(), tuple(np.array(SIGN_PLACE) * PIXELS_PER_POINT - sign.box[:2]))
    return image


PICTURES = {"splash": Loose("assets/splash.jpg", Drawn(splash))}
