"""Road vehicles, barriers, signals and people, with the boxes that the game places them by."""

from functools import partial

from PIL import Image

from pictures.kit.solids import placed
from pictures.registry import Drawn, Rendered, frames
from pictures.roadside import barriers, hints, people, signals, vehicles
from pictures.roadside.car_park import car_park

ASPECTS = "red", "yellow", "green"
POSES = (
    (people.CAMERA_LOWERED, False),
    (people.AT_THE_VIEWFINDER, False),
    (people.AT_THE_VIEWFINDER, True),
    (people.WAVING, False),
)
CANTILEVER_BOX = (80, 130), (62, 122)


def car_going_up(paint, shape):
    with placed(turn=-90):
        vehicles.car(paint, shape)


def road_car(paint, shape):
    return Rendered(partial(car_going_up, paint, shape), (40, 30), (20, 19))


def barrier(degrees, size, foot):
    return Rendered(partial(barriers.barrier, degrees), size, foot)


def close_up(aspect):
    sheet = hints.close_up(aspect)
    return sheet.image(), sheet.box


def stop_hint(backing):
    bubble = hints.stop_bubble(backing)
    man, (left, top, *_) = Rendered(people.flagman, (200, 190), (20, 184), zoom=1.3).make()
    margin = 40
    image = Image.new("RGBA", (400 + 2 * margin, 380 + 2 * margin))
    image.alpha_composite(bubble.image(), (margin - bubble.box[0], margin - bubble.box[1]))
    image.alpha_composite(man, (margin - int(left), margin - int(top)))
    return image, (margin, margin, 400, 380)


PICTURES = {
    "cars/car1": road_car(vehicles.PAINTS[1], vehicles.SALOON),
    "cars/car2": road_car(vehicles.PAINTS[2], vehicles.ESTATE),
    "cars/car3": road_car(vehicles.PAINTS[3], vehicles.PICKUP),
    "car-1": Rendered(partial(car_going_up, vehicles.PAINTS[0], vehicles.SALOON), (50, 37), (25, 23), 1.25),
    "vehicle-cargo": Rendered(vehicles.lorry, (70, 62), (35, 42)),
    "bus": Rendered(vehicles.bus, (70, 62), (35, 42)),
    "cars-on-parking": Rendered(car_park, (300, 176), (123, 175)),
    # The game's offsets put the foot of each lowered barrier on that of the raised one.
    "barrier-top-open": barrier(barriers.RAISED, (24, 120), (12, 114)),
    "barrier-bottom-close": barrier(barriers.ACROSS_TO_THE_RIGHT, (80, 70), (12, 65)),
    "barrier-top-close": barrier(barriers.ACROSS_TO_THE_LEFT, (84, 50), (72, 33)),
    "semaphore": Rendered(signals.mast_signal, (26, 90), (14, 85)),
    **{f"semaphore-close-up-{name}": Drawn(partial(close_up, i)) for i, name in enumerate(ASPECTS)},
    "big-signal": Rendered(signals.cantilever_signal, *CANTILEVER_BOX),
    **frames(
        "big-signal-",
        3,
        lambda i: Rendered(partial(signals.cantilever_lamps, i), *CANTILEVER_BOX, shadow=False),
    ),
    **frames("dwarf-signal-", 3, lambda i: Rendered(partial(signals.dwarf_signal, i), (200, 115), (70, 98))),
    **frames(
        "photographer-",
        len(POSES),
        lambda i: Rendered(partial(people.photographer, *POSES[i]), (40, 56), (24, 52), 0.85),
    ),
    "stop-car-men": Drawn(partial(stop_hint, False)),
    "stop-car-men-backward": Drawn(partial(stop_hint, True)),
}
