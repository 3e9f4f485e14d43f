"""The scenery of the missions, with the boxes that the stages place it by."""

from functools import partial

from pictures.kit.camera import TRACKSIDE
from pictures.missions import city, crane, port, station
from pictures.missions.sawmill import sawmill
from pictures.missions.ship import ship
from pictures.missions.switchback import car, scene
from pictures.missions.switchback.layout import POINTS
from pictures.registry import Drawn, Rendered, frames

CRANE_BOX = (200, 240), (23, 147)


def plot(build, size, depth, shadow=True):
    """A model on a plot whose left corner touches the box's left edge and whose near corner its bottom."""
    corner = -TRACKSIDE.project((0, depth, 0))[0], size[1]
    return Rendered(build, size, corner, shadow=shadow, occlusion=7, atlas="mission")


def name_board(text, paint):
    return plot(partial(station.name_board, text, paint), (400, 300), 145, shadow=False)


def painted(paint, *arguments, atlas="mission"):
    def draw():
        picture = paint(*arguments)
        return picture.image(), picture.box

    return Drawn(draw, atlas=atlas)


PICTURES = {
    # Most of the ship's box is above a wide screen, so her stern reaches out of it to the lower left.
    "ship": Rendered(ship, (350, 250), (-150, 325), occlusion=7, atlas="mission"),
    "sea-port-1": plot(port.harbour_office, (320, 270), 160),
    "sea-port-cargos": plot(port.cargo_stacks, (270, 190), 130),
    "sea-port-vehicles": plot(port.quay_vehicles, (270, 170), 130),
    "tartak": plot(sawmill, (350, 440), 190),
    "cb-1": plot(city.hotel, (200, 230), 122),
    "cb-2": plot(city.terrace, (150, 170), 71),
    "cb-3": plot(city.corner_shop, (100, 100), 63),
    "building-1": plot(city.locomotive_works, (600, 400), 188),
    "building-2": plot(city.stone_offices, (600, 480), 248),
    "building-3": plot(city.glass_offices, (600, 480), 248),
    "railwaystation": plot(station.station, (400, 300), 145),
    "railwaystation-module": plot(station.platform, (300, 200), station.PLATFORM_WIDTH),
    "gct-sign": name_board("GRAND CENTRAL", "#14553A"),
    "ps-sign": name_board("NEWARK PENN", "#7A1C22"),
    "zuraw": Rendered(crane.crane, *CRANE_BOX, atlas="mission"),
    "turbo-engine": Rendered(crane.turbocharger, *CRANE_BOX, shadow=False, atlas="mission"),
    "switchback-gravity-railyard": painted(scene.hillside),
    "tunnel": painted(scene.tunnel),
    **{f"switch-{name}-open": painted(scene.points_overlay, name, True) for name in POINTS},
    **{f"switch-{name}-close": painted(scene.points_overlay, name, False) for name in POINTS},
    "freight-car": painted(car.freight_car, atlas="main"),
    **frames(
        "htp-sgr-", len(car.HELP_FRAMES), lambda i: painted(car.help_frame, *car.HELP_FRAMES[i], atlas="main")
    ),
}
