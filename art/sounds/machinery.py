"""Levers, couplers, tools and other things of steel and timber."""

import numpy as np

from diesel import run_steadily
from dsp import clock, curve, harmonics, mix, phase, reverberate, unit_peak
from engines import GP38
from horns import Horn, blow
from instruments import burst, clunk, creak, gong, hiss, motor, ratchet, run, scatter, scrape, steel, thump
from instruments import whoosh, wood
from sound import EFFECT, Sound

TEST_TOOT = Horn((370, 494), ((0, 0.2),), 1300, 1800)


def outdoors(rng, *layers):
    return reverberate(rng, mix(*layers), 0.6, 0.18, 5000, echoes=((0.09, 0.08),))


def chop(rng):
    bite = mix(
        (0, 1, wood(rng, 290, 0.03)), (0, 0.9, burst(rng, 900, 5000, 0.012)), (0, 0.7, thump(rng, 150, 0.014))
    )
    chips = scatter(rng, wood, 7, 0.12, (900, 2400), 0.005)
    return outdoors(rng, (0, 1, np.tanh(1.5 * bite)), (0, 0.12, steel(rng, 1700, 0.04)), (0.02, 0.25, chips))


def tree_falls(rng):
    return outdoors(
        rng,
        (0, 0.7, scatter(rng, wood, 12, 0.3, (400, 1500), 0.01)),
        (0.03, 0.6, creak(rng, 0.6, (22, 80), 260)),
        (0.3, 0.3, whoosh(rng, 0.7, 4500, 1500)),
        (0.8, 0.7, thump(rng, 65, 0.13)),
        (0.8, 0.8, scatter(rng, wood, 55, 0.85, (200, 1900), 0.012)),
        (0.8, 0.3, burst(rng, 1800, 7000, 0.2)),
    )


def more_power(rng):
    t = clock(1.4)
    swell = curve(t, (0, 0), (0.5, 1), (1.4, 0))
    turbo = harmonics(phase(curve(t, (0, 900), (1.1, 3100))), (1, 0.25)) * swell
    growl = unit_peak(run_steadily(rng, GP38, t, 2.2)) * swell
    return outdoors(rng, (0, 1, whoosh(rng, 1.3, 220, 3200, 0.4)), (0, 0.07, turbo), (0, 0.6, growl))


def air_release(rng):
    return outdoors(
        rng,
        (0, 0.5, steel(rng, 520, 0.015)),
        (0.01, 0.7, burst(rng, 300, 3000, 0.04)),
        (0.015, 1, hiss(rng, 1.6)),
    )


def direction_lever(rng):
    return outdoors(
        rng,
        (0, 0.45, ratchet(rng, 2, 0.05, 950)),
        (0.02, 0.25, scrape(rng, 0.15, 800)),
        (0.15, 1, clunk(rng, 470, 0.035)),
    )


def coupling_lever(rng):
    chain = scatter(rng, steel, 8, 0.3, (900, 1700), 0.025)
    return outdoors(
        rng,
        (0, 0.6, clunk(rng, 360, 0.04)),
        (0.03, 0.3, scrape(rng, 0.22, 550)),
        (0.22, 1, clunk(rng, 230, 0.09)),
        (0.27, 0.3, chain),
    )


def points_lever(rng):
    return outdoors(
        rng,
        (0, 0.55, ratchet(rng, 6, 0.04, 680)),
        (0.04, 0.3, creak(rng, 0.26, (160, 330), 900)),
        (0.29, 1, clunk(rng, 300, 0.07)),
    )


def couple(rng):
    """The knuckles meet, the pin drops, and the slack runs down the train."""
    return outdoors(
        rng,
        (0, 1, clunk(rng, 165, 0.13)),
        (0.12, 0.45, steel(rng, 720, 0.05)),
        (0.24, 0.3, clunk(rng, 190, 0.08)),
        (0.42, 0.12, clunk(rng, 150, 0.07)),
    )


def crash(rng):
    impact = mix(
        (0, 1, clunk(rng, 105, 0.35)), (0, 0.6, thump(rng, 52, 0.25)), (0, 0.8, burst(rng, 200, 6000, 0.1))
    )
    return outdoors(
        rng,
        (0, 1, np.tanh(2 * impact)),
        (0.08, 0.7, scatter(rng, clunk, 9, 0.8, (130, 380), 0.13)),
        (0.15, 0.35, scrape(rng, 1.0, 420)),
        (0.2, 0.35, scatter(rng, steel, 26, 1.6, (500, 1800), 0.04)),
    )


def buffer_bump(rng):
    return outdoors(
        rng,
        (0, 1, clunk(rng, 215, 0.22)),
        (0, 0.3, thump(rng, 70, 0.07)),
        (0.05, 0.2, creak(rng, 0.35, (70, 30), 350)),
    )


def plate_lifted(rng):
    return outdoors(
        rng,
        (0, 0.6, steel(rng, 1150, 0.015)),
        (0.01, 0.2, scrape(rng, 0.07, 1500)),
        (0.05, 1, steel(rng, 820, 0.06)),
    )


def plate_fitted(rng):
    """The plate rocks faster and faster until the magnet snaps it flat."""
    rim = steel(rng, 760, 0.035)
    rocking = [(0.36 * (1 - 0.76**i), 0.7 * 0.9**i, rim) for i in range(10)]
    return outdoors(rng, *rocking, (0.36, 1, clunk(rng, 520, 0.045)))


def crane_withdraws(rng):
    return outdoors(
        rng,
        (0, 0.5, motor(rng, 1.3, 240, 0.45)),
        (0, 0.5, scrape(rng, 1.25, 700)),
        (0.05, 0.5, ratchet(rng, 27, 0.042, 560)),
        (1.2, 0.9, clunk(rng, 280, 0.06)),
    )


def cab_door(rng):
    return outdoors(
        rng,
        (0, 0.5, clunk(rng, 560, 0.025)),
        (0.06, 0.22, creak(rng, 0.32, (260, 420), 1000)),
        (0.4, 1, clunk(rng, 150, 0.08)),
        (0.46, 0.5, ratchet(rng, 2, 0.03, 1100)),
    )


def refuel(rng):
    """The nozzle goes in, the pump runs, fuel gurgles and the meter rings."""
    t = clock(0.08)
    pitches = rng.uniform(250, 900, 40)
    bubbles = [
        np.sin(phase(p * (1 + 7 * t))) * curve(t, (0, 0), (0.004, 1), (0.02, 0.3), (0.08, 0)) for p in pitches
    ]
    return outdoors(
        rng,
        (0, 0.9, clunk(rng, 400, 0.04)),
        (0.12, 0.5, motor(rng, 1.8, 98)),
        *[(rng.uniform(0.45, 1.7), rng.uniform(0.05, 0.25), bubble) for bubble in bubbles],
        (0.4, 0.2, ratchet(rng, 12, 0.11, 1200)),
        (0.85, 0.5, run(rng, gong, (1750, 1750), 0.75, 0.16)),
    )


def construction(rng):
    """An iron bar is slid home and struck twice."""
    bar = steel(rng, 610, 0.14)
    return outdoors(
        rng,
        (0, 0.35, scrape(rng, 0.18, 650)),
        (0.15, 0.8, clunk(rng, 260, 0.05)),
        (0.38, 0.85, bar),
        (0.62, 1, bar),
    )


def horn_fitted(rng):
    wrench = [(at, 0.7, ratchet(rng, 7, 0.026, 1050)) for at in (0, 0.3)]
    return outdoors(
        rng, *wrench, (0.55, 0.8, clunk(rng, 430, 0.04)), (0.75, 0.7, unit_peak(blow(TEST_TOOT, rng)))
    )


RECIPES = {
    "chop": chop,
    "tree dead tree limb debris 01": tree_falls,
    "more-power-swoosh": more_power,
    "diesel_train_air_release_01": air_release,
    "metal lever movement 03": direction_lever,
    "metal lever movement 12": coupling_lever,
    "metal lever movement 35": points_lever,
    "metal clunk 09": couple,
    "big crash impact 02": crash,
    "impact metal 16": buffer_bump,
    "metallic click 08": plate_lifted,
    "metallic mini rollover 03": plate_fitted,
    "pulley slide track fast 01": crane_withdraws,
    "door metal pushbar close 02": cab_door,
    "gas pump vintage start pump 01": refuel,
    "iron crossbar small engage 02": construction,
    "install-horn": horn_fitted,
}


def sounds():
    return [Sound(name, EFFECT, recipe) for name, recipe in RECIPES.items()]
