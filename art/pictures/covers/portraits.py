"""The shop's portraits and the application's icon: a locomotive seen from the lineside, in a brass frame."""

from functools import partial

import numpy as np
from PIL import Image

from pictures.covers import atmosphere, lineside
from pictures.covers.atmosphere import Weather
from pictures.interface.finishes import BRASS
from pictures.interface.shapes import rect
from pictures.interface.sheet import Sheet
from pictures.kit import model
from pictures.kit.camera import View
from pictures.kit.lights import Light, Sun
from pictures.kit.render import PIXELS_PER_POINT
from pictures.kit.solids import placed
from pictures.registry import Drawn, Loose, Rendered
from pictures.rolling_stock.locomotives import LOCOMOTIVES

SUNSHINE = Light(
    Sun((-0.75, -0.3, 0.7), 2.7, (1, 0.95, 0.85), 6), Sun((0.1, -1, 0.2), 1.3), (0.8, 0.89, 1), 0.6
)
FAIR = Weather(("#2B7FD8", "#6DB6F0", "#D5EEFA"), "#FFFFFF", ("#8FB4D4", "#5E9A8E", "#4C8A3A"))
# The shop writes the price over the top of the square.
SQUARE, CARD = (200, 200), (2, 44, 198, 196)
MEADOW_REACH = 420


def posed(locomotive):
    """The camera aims at the origin, so the front part of the locomotive is moved there."""
    with placed(-0.25 * locomotive.length, z=-22):
        locomotive.build()


def stage(locomotive):
    posed(locomotive)
    with placed(z=-22):
        lineside.meadow((-500, 2500), (-500, MEADOW_REACH))
        lineside.track((-260, 1300))


def photograph(locomotive, size, turn, seed, fill=0.9):
    view = View(6, turn, 130 + 0.75 * locomotive.length)
    seen = view.project(model.corners_of(partial(posed, locomotive)))
    zoom = min(np.array(size) * (fill, 0.78) / np.ptp(seen, axis=0))
    origin = np.array(size) * (0.5, 0.52) - zoom * (seen.min(axis=0) + seen.max(axis=0)) / 2
    scene = Rendered(
        partial(stage, locomotive), size, origin, zoom, False, True, view=view, light=SUNSHINE, samples=12
    )
    image, _ = scene.make()
    horizon = PIXELS_PER_POINT * (origin + zoom * view.project((1500, MEADOW_REACH, -24)))[1]
    return Image.alpha_composite(atmosphere.backdrop(image.size, horizon, FAIR, seed), image)


def framed(photo, size, card, radius, frame):
    sheet, shape = Sheet(*size, margin=0), rect(*card, radius)
    sheet.shadow(shape - shape.grow(-frame), 1)
    sheet.lay(shape - shape.grow(-frame), BRASS, bevel=0.55 * frame, edge=0.7)
    rim = sheet.image()
    image = Image.new("RGBA", rim.size)
    image.paste(photo, [side * PIXELS_PER_POINT for side in card[:2]])
    inside = shape.grow(-1).distance(*(axis / PIXELS_PER_POINT for axis in atmosphere.grid(rim.size))) < 0
    return Image.alpha_composite(Image.fromarray(np.asarray(image) * inside[..., None]), rim)


def portrait(name, seed):
    locomotive, size = LOCOMOTIVES[name], (CARD[2] - CARD[0], CARD[3] - CARD[1])
    turn = np.interp(locomotive.length, (130, 400), (-47, -66))
    return framed(photograph(locomotive, size, turn, seed), SQUARE, CARD, 11, 4)


def application_icon():
    photo = photograph(LOCOMOTIVES["alco-c415"], (240, 240), -57, 3, fill=0.88)
    return framed(photo, (256, 256), (8, 8, 248, 248), 48, 11)


SITTERS = {
    "icon-big-boy": "big-boy-steam",
    "icon-emd-gp38-2": "EMD-GP38-2",
    "icon-alco-c415": "alco-c415",
    "icon-emd-mp15dc": "emd-mp15-dc",
    "icon-alco-dh643": "alco-dh643",
    "icon-emd-bl2l": "EMD-BL2",
    "icon-baldwin-as-16": "The-Baldwin-AS-16",
    "icon-rsd15": "RSD-15-Alligator",
    "icon-emd-sd40-2": "EMD-SD40-2",
    "icon-emd-sd50": "EMD-SD50",
    "icon-baldwin-sharknose": "baldwin-sharknose-rf-16",
    "icon-centennial": "centennial-dd40x",
    "icon-ge-p42-genesis": "ge-p42-genesis",
    "icon-f59phi": "f59phi",
    "icon-f40phm-2": "F40PHM-2",
    "icon-gtel": "gtle-big-blows",
    "icon-es44c4": "ge-es44c4",
}

PICTURES = {icon: Drawn(partial(portrait, name, seed)) for seed, (icon, name) in enumerate(SITTERS.items())}
PICTURES["application-icon"] = Loose("assets/icon.png", Drawn(application_icon))
