"""Trains running through the junction, heard from the level crossing.

Lengths are design points, so that the wheels clatter in step with the picture.
"""

from dataclasses import dataclass
from functools import partial
from typing import Callable, Optional

import numpy as np

from diesel import run_steadily
from dsp import clock, convolve, fade, harmonics, impulses, lowpass, mix, noise, phase, resonate
from dsp import reverberate, samples, unit_rms, wander
from engines import ES44, F59, P42
from horns import HORNS, Horn, blow
from instruments import clunk, scrape
from sound import PASS, Sound

SCREEN = 1136
APPROACH = 732  # from where a train waits to the middle of the screen
VEHICLE = 105
AXLES = (0.1, 0.24, 0.76, 0.9)  # along a vehicle
JOINTS = ((0, 1), (-310, 0.3), (335, 0.25))  # place and loudness
LISTENER = 170  # distance from the track
SPEED_OF_SOUND = 3000


def electric(pitch, rng, t):
    """Traction gears, transformer hum and the pantograph on the wire."""
    gears = harmonics(phase(pitch * (1 + 0.002 * wander(rng, t, 30))), (1, 0.6, 0.45, 0.15, 0.2))
    hum = harmonics(phase(np.full(len(t), 120)), (0.7, 0.5, 0.4, 0.2))
    wire = noise(rng, t, 2500, 7000) * np.exp(0.5 * wander(rng, t, 20))
    return 0.6 * gears + 0.6 * hum + 0.1 * wire + 0.7 * noise(rng, t, 200, 1500)


def turbine(rng, t):
    blades = sum(np.sin(phase(f * (1 + 0.002 * wander(rng, t, 60)))) for f in (980, 1850, 3700))
    return 0.3 * blades + noise(rng, t, 60, 500) + 0.6 * noise(rng, t, 400, 3000, 1)


def diesel(engine, speed, rng, t):
    return run_steadily(rng, engine, t, speed)


@dataclass(frozen=True)
class Pass:
    seconds: int
    departs: float
    speed: float  # points a second
    vehicles: int
    power: Callable
    horn: Optional[Horn] = None
    freight: bool = False
    locomotives: int = 1

    @property
    def arrives(self):
        return self.departs + APPROACH / self.speed


HOOTER = Horn((440, 554), ((0, 0.5), (0.7, 2.6)), 1300, 1800)
CROSSING_SIGNAL = Horn((311, 370, 494), ((0, 1.2), (1.6, 2.8), (3.2, 3.6), (4, 6.4)), 1200, 1900)

# fmt: off
PASSES = {
    "short-line-pass": Pass(7, 0.3, 4 * SCREEN / 18, 1, partial(electric, 610)),
    "generalelectric-e60-pass":
        Pass(12, 3, 4 * SCREEN / 18, 7, partial(electric, 380), HORNS["Nathan P3"], True),
    "diesel-pass-bingo": Pass(10, 3.7, 4 * SCREEN / 8, 7, partial(diesel, P42, 1.7), HORNS["Nathan K5LA"]),
    "zub_train_electric_up_and_pass_with_hooter_48k":
        Pass(10, 4, 4 * SCREEN / 8, 8, partial(diesel, F59, 1.6), HOOTER),
    "massive-train-pass": Pass(30, 4, 8 * SCREEN / 35, 49, turbine, HORNS["tolvik 2"], True),
    "massive-train-pass2":
        Pass(33, 9, 8 * SCREEN / 40, 41, partial(diesel, ES44, 2), CROSSING_SIGNAL, True, 2),
}
# fmt: on


def distance(train, t, vehicle):
    return np.hypot(train.speed * (t - train.arrives) - (vehicle + 0.5) * VEHICLE, LISTENER)


def carried_past(train, t, source, vehicle):
    """What is heard of a source on a vehicle. Its changing delay is the Doppler shift."""
    away = distance(train, t, vehicle)
    heard = np.interp(t, t + (away - LISTENER) / SPEED_OF_SOUND, fade(source[: len(t)], 1, 0), left=0)
    near = LISTENER / away
    return near**0.9 * (near**0.6 * heard + (1 - near**0.6) * lowpass(heard, 1500))


def rolling(rng, train, t):
    """The roar of all the wheels, and the ring of every few as they go by."""
    coarse = t[::200]
    power = sum(rng.uniform(0.5, 1.5) / distance(train, coarse, v) ** 2 for v in range(train.vehicles))
    near = np.interp(t, coarse, np.sqrt(power / power.max()))
    x = noise(rng, t, 45, 260) * near**0.8 + 0.6 * noise(rng, t, 300, 1600) * near**1.2
    x += 0.2 * noise(rng, t, 1500, 6000) * near**2.5
    for vehicle in range(0, train.vehicles, 5):
        ring = resonate(rng.standard_normal(len(t)), rng.uniform(500, 2600, 3), 150)
        x += 0.25 * carried_past(train, t, unit_rms(ring), vehicle)
    return x


def wheel_beats(rng, train, t):
    axles = VEHICLE * np.add.outer(np.arange(train.vehicles), AXLES).ravel()
    x = np.zeros(len(t))
    for place, loudness in JOINTS:
        times = train.arrives + (axles + place) / train.speed
        for side, pitch in enumerate((170, 215)):
            blows = impulses(t, times[side::2], loudness * rng.uniform(0.6, 1, len(times) // 2))
            x += lowpass(convolve(blows, clunk(rng, pitch, 0.025)), 5000 * loudness)
    return x


def loose_gear(rng, train):
    """Slack couplers and rubbing flanges on freight cars."""
    for vehicle in range(2, train.vehicles, 3):
        when = train.arrives + (vehicle + rng.random()) * VEHICLE / train.speed
        squeals = rng.random() < 0.4
        yield when, 2.4, scrape(rng, 0.9, 1300) if squeals else clunk(rng, rng.uniform(300, 600), 0.09)


def pass_by(train, rng):
    t = clock(train.seconds)
    layers = [(0, 0.95, rolling(rng, train, t)), (0, 9, wheel_beats(rng, train, t))]
    for unit in range(train.locomotives):
        layers.append(
            (0, 1.6 / train.locomotives**0.5, carried_past(train, t, unit_rms(train.power(rng, t)), unit))
        )
    if train.horn:
        # The last blast is held until the locomotive is over the crossing.
        begins = train.arrives + 0.7 - train.horn.blasts[-1][1]
        sounding = np.pad(1.8 * blow(train.horn, rng), (samples(begins), len(t)))
        layers.append((0, 1, carried_past(train, t, sounding, 0)))
    if train.freight:
        layers += loose_gear(rng, train)
    return fade(reverberate(rng, mix(*layers), 1.2, 0.25)[: len(t)], 0.6, 1.5)


def sounds():
    return [Sound(name, PASS, partial(pass_by, train), train.seconds) for name, train in PASSES.items()]
