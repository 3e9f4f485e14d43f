"""Taps, coins and fanfares. The tunes share the key of C, so those that overlap agree."""

import numpy as np

from dsp import clock, curve, decay, harmonics, mix, phase, reverberate
from instruments import burst, chime, clunk, coin, creak, finish, gong, ratchet, run, scatter, sparkle
from instruments import strike, thump, whoosh, wood
from sound import EFFECT, TAP, Sound

C5, E5, G5 = 523.25, 659.26, 783.99
C6, E6, G6, A6, C7, E7 = 1046.5, 1318.51, 1567.98, 1760.0, 2093.0, 2637.02
GLASS_MODES = (1, 2.32, 4.25, 6.63)


def glass(rng, pitch, ring):
    return strike(rng, pitch, GLASS_MODES, ring, tilt=0.9, contact=0.2, beat=0.003)


def pop(rng, start, end):
    """A cork: the snap of the seal, then the cavity ringing as it opens."""
    t = clock(0.11)
    cavity = harmonics(phase(curve(t, (0, start), (0.04, end))), (1, 0.2, 0.08)) * decay(t, 0.016, 0.001)
    return mix(
        (0, 1, finish(cavity)), (0, 0.3, burst(rng, 600, 3500, 0.003)), (0, 0.3, wood(rng, start, 0.01))
    )


def hall(rng, *layers):
    return reverberate(rng, mix(*layers), 1.1, 0.3, 9000)


def button(rng):
    return mix(
        (0, 1, wood(rng, 760, 0.009)), (0, 0.4, thump(rng, 210, 0.009)), (0.045, 0.4, wood(rng, 1250, 0.005))
    )


def light_tap(rng):
    return pop(rng, 330, 720)


def star_tap(rng):
    return mix(
        (0, 1, glass(rng, C7, 0.03)),
        (0, 0.6, wood(rng, 1100, 0.005)),
        (0.035, 0.5, glass(rng, 2 * G6, 0.035)),
    )


def coins_gained(rng):
    return mix(
        (0, 1, run(rng, coin, (2 * G6, E7, 2 * C7), 0.055, 0.08)),
        (0.1, 0.3, scatter(rng, coin, 4, 0.16, (3000, 4500), 0.04)),
    )


def coins_lost(rng):
    falling = run(rng, chime, (G5, 622.25, C5), 0.12, 0.16)
    return hall(
        rng,
        (0, 1, pop(rng, 520, 210)),
        (0.05, 0.6, falling),
        (0.04, 0.35, scatter(rng, coin, 9, 0.5, (1900, 3300), 0.04)),
    )


def star_rises(rng):
    shimmer = run(rng, glass, (G6, A6, C7, E7, 2 * G6), 0.05, 0.12)
    return hall(rng, (0, 0.2, whoosh(rng, 0.4, 2000, 7000)), (0.01, 1, shimmer))


def claim(rng):
    """A till: the keys, the bell, and the drawer full of change."""
    change = scatter(rng, coin, 14, 0.4, (2400, 4400), 0.06)
    return hall(
        rng,
        (0, 0.6, ratchet(rng, 3, 0.035, 600)),
        (0.12, 1, gong(rng, C7, 0.25)),
        (0.2, 0.5, wood(rng, 220, 0.03)),
        (0.21, 0.5, change),
    )


def chest(rng):
    return hall(
        rng,
        (0, 0.8, clunk(rng, 620, 0.025)),
        (0.08, 0.7, creak(rng, 0.5, (40, 150), 480)),
        (0.56, 1, wood(rng, 140, 0.045)),
        (0.58, 0.5, scatter(rng, coin, 16, 0.5, (2300, 4200), 0.07)),
        (0.6, 0.45, run(rng, chime, (G5, C6, E6), 0.03, 0.28)),
    )


def booster(rng):
    climb = run(rng, coin, np.geomspace(1400, 2 * C7, 11), 0.04, 0.06)
    return hall(
        rng,
        (0, 0.6, whoosh(rng, 0.55, 300, 4000, 0.8)),
        (0, 0.6, climb),
        (0.46, 1, run(rng, chime, (C6, G6, C7), 0.008, 0.22)),
    )


def good_step(rng):
    return hall(
        rng,
        (0, 1, run(rng, chime, (G6, C7), 0.085, 0.17)),
        (0.085, 0.35, chime(rng, C6, 0.2)),
        (0.09, 0.14, sparkle(rng, 0.3, 8)),
    )


def perfect(rng):
    tune = run(rng, chime, (G5, C6, E6, G6), 0.09, 0.3)
    return hall(
        rng,
        (0, 1, tune),
        (0.36, 0.9, run(rng, chime, (C5, E6, C7), 0.012, 0.35)),
        (0.36, 0.18, sparkle(rng, 0.7)),
    )


def triumph(rng):
    return hall(
        rng,
        (0, 0.4, whoosh(rng, 0.2, 600, 5000, 0.85)),
        (0.16, 0.8, thump(rng, 75, 0.1)),
        (0.16, 0.6, burst(rng, 2000, 10000, 0.05)),
        (0.16, 0.7, scatter(rng, glass, 70, 1.2, (2000, 7000), 0.045)),
        (0.17, 1, run(rng, chime, (C5, E5, G5, C6, E6, G6, C7), 0.055, 0.4)),
    )


def sounds():
    return [
        Sound("generalclick24", TAP, button),
        Sound("pop_02e", TAP, light_tap),
        Sound("glossy click 02", TAP, star_tap),
        Sound("coin magic 04", TAP, coins_gained),
        Sound("magic crystal interface 19", TAP, star_rises),
        Sound("pop sparkle 04", EFFECT, coins_lost),
        Sound("claim", EFFECT, claim),
        Sound("chest", EFFECT, chest),
        Sound("size", EFFECT, booster),
        Sound("reveal_bright_01", EFFECT, good_step),
        Sound("success_elegant_19", EFFECT, perfect),
        Sound("success_sound_exploding_glass_01", EFFECT, triumph),
    ]
