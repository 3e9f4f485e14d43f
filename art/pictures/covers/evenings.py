"""Trains at dusk and by night, dark enough for white text anywhere."""

from functools import partial

import numpy as np
from PIL import Image

from pictures.covers import atmosphere, lineside
from pictures.covers.atmosphere import Weather
from pictures.covers.lineside import FREIGHT
from pictures.kit.camera import View
from pictures.kit.lights import Light, Sun
from pictures.kit.render import PIXELS_PER_POINT
from pictures.kit.solids import placed
from pictures.registry import Drawn, Loose, Rendered

VIEW = View(4, -58, 330)
EYE_LEVEL = 14
MEADOW_REACH = 900
SUNSET = (
    Weather(("#141C48", "#3A2C68", "#8E3F6A", "#E0763E"), "#C8605C", ("#6A3A62", "#452C56", "#27203E")),
    Light(
        Sun((-0.9, -0.3, 0.2), 1.7, (1, 0.52, 0.26), 6),
        Sun((0.3, -1, 0.4), 0.4, (0.6, 0.6, 1)),
        (0.5, 0.42, 0.9),
        0.3,
    ),
)
MOONLIGHT = (
    Weather(("#060C24", "#0F2450", "#1F4A7C", "#4A86A0"), "#48699A", ("#24466C", "#183254", "#0E2038")),
    Light(
        Sun((-0.6, -0.5, 0.5), 1, (0.6, 0.76, 1), 6),
        Sun((0.3, -1, 0.1), 0.4, (1, 0.7, 0.4)),
        (0.3, 0.45, 1),
        0.25,
    ),
)
WOODS = (130, 330, 110, 8), (520, 420, 200, 16), (1150, 330, 230, 16), (1700, -190, 120, 6)


def main_line(names):
    with placed(z=-EYE_LEVEL):
        lineside.meadow((-600, 4000), (-1500, MEADOW_REACH))
        for y in (0, 52):
            lineside.track((-300, 3000), y)
        lineside.train(0, 0, names)
        for place in WOODS:
            lineside.wood(*place)


def evening(names, mood, lamps, chimney=None, size=(1136, 852)):
    (weather, light), origin, zoom = mood, np.array(size) * (0.25, 0.71), size[0] / 230

    def pixel(x, y, z):
        return PIXELS_PER_POINT * (origin + zoom * VIEW.project((x, y, z - EYE_LEVEL)))

    scene = Rendered(
        partial(main_line, names), size, origin, zoom, False, True, 3, VIEW, light, oversampling=1, samples=20
    )
    image, _ = scene.make()
    image = Image.alpha_composite(atmosphere.backdrop(image.size, pixel(4000, 0, 0)[1], weather, 7), image)
    if chimney:
        colours = weather.hills[-1], weather.hills[0], weather.clouds, weather.sky[-1]
        image = atmosphere.plume(image, pixel(*chimney), (190 * zoom, -85 * zoom), 32 * zoom, colours)
    for lamp in lamps:
        image = atmosphere.halo(image, pixel(*lamp), 5 * zoom, "#FFEBB4")
    return atmosphere.dimmed(image, "#080A1C", top=0.15, corners=0.5)


freight_at_sunset = partial(
    evening, ["ge-es44c4", *FREIGHT * 2], SUNSET, [(8, 0, 33), (0, -7, 16.6), (0, 7, 16.6)]
)
steam_by_night = partial(evening, ["big-boy-steam", *FREIGHT * 2], MOONLIGHT, [(14, 0, 39)], (37, 0, 57))
express_at_sunset = partial(
    evening, ["ge-p42-genesis", *["Amtrak-superliner"] * 6], SUNSET, [(2, 0, 31.5)], size=(512, 320)
)

PICTURES = {
    "daily-reward": Loose("data/backend/pictures/pexels-photo-258510.jpg", Drawn(freight_at_sunset)),
    "credits": Loose("data/backend/pictures/pexels-1.jpg", Drawn(steam_by_night)),
    "notifications": Loose("assets/notifications-bg.jpg", Drawn(express_at_sunset)),
}
