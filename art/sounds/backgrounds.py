"""The loops that are not engines."""

import numpy as np

from diesel import run_steadily
from dsp import TAU, clock, curve, gate, harmonics, lowpass, mix, noise, phase, resonate, reverberate
from dsp import samples, unit_rms
from engines import MP15
from instruments import clunk, creak, gong, loudspeaker, steel, wood
from looping import RUN_IN, calmest_point, close_loop, span
from sound import BACKGROUND, LOOP, Sound

LEAD = 0.03  # the first beat comes this long after the loop's start, which leaves room to find a calm cut


def looped(x, period):
    loop = close_loop(x, period)
    return np.roll(loop, -calmest_point(loop, LEAD))


def repeated(bar, period):
    """One period of a bar played over and over, with the ring of each running into the next."""
    bars = mix(*[(RUN_IN + LEAD + i * period, 1, bar) for i in range(3)])
    return looped(bars[samples(period) :], period)


def birdsong(rng):
    pitch, step = rng.uniform(2600, 4200), rng.uniform(0.09, 0.17)
    t = clock(0.8 * step)
    bend = curve(t / t[-1], (0, rng.uniform(0.8, 1.3)), (0.4, 1.1), (1, rng.uniform(0.7, 1.2)))
    shape = np.sin(np.pi * t / t[-1]) ** 2
    notes = [
        harmonics(phase(pitch * bend * rng.normal(1, 0.04)), (1, 0.1)) for _ in range(rng.integers(3, 8))
    ]
    return mix(*[(i * step, rng.uniform(0.5, 1), note * shape) for i, note in enumerate(notes)])


def countryside_yard(rng):
    """Wind in the trees, birds, and a switcher at work far away."""
    period = 21.5
    t = clock(span(period))
    gusts = np.exp(harmonics(TAU * t / period, (0.1, 0.2, 0.15, 0, 0.12)))
    wind = noise(rng, t, 70, 500, 1) * gusts + 0.14 * noise(rng, t, 1500, 6000, 1) * gusts**2
    layers = [(0, 0.55, wind), (0, 0.45, unit_rms(lowpass(run_steadily(rng, MP15, t), 350)))]
    layers += [
        (RUN_IN + at + rng.random(), rng.uniform(0.7, 1.8), birdsong(rng)) for at in np.arange(0.7, 19, 1.9)
    ]
    layers += [(RUN_IN + at, 5, lowpass(clunk(rng, 200, 0.15), 1400)) for at in (5.2, 5.55, 5.8, 15.1)]
    return looped(reverberate(rng, mix(*layers), 1.4, 0.5, 6000), period)


def crossing_bell(rng):
    period, strokes = 4.8, 12
    ding = gong(rng, 880, 0.35)
    hits = [(i * period / strokes, rng.uniform(0.85, 1), ding) for i in range(strokes)]
    latches = [(at + 0.19, 0.07, steel(rng, 700, 0.01)) for at, _, _ in hits]
    return repeated(reverberate(rng, mix(*hits, *latches), 0.8, 0.2), period)


def alerter(rng):
    """The cab's two-tone sounder. Ten periods fill the twenty seconds that the driver has."""
    t = clock(0.45)
    layers = []
    for beat, pitch in enumerate((740, 587, 740, 587)):
        reed = harmonics(phase(pitch * curve(t, (0, 0.9), (0.05, 1))), (1, 0.5, 0.6, 0.25, 0.3, 0.1))
        cone = loudspeaker(reed + resonate(noise(rng, t, 500, 4000), (1900,), 8))
        buzz = gate(t, 0, 0.24, 0.012, 0.08) * (1 + 0.3 * np.sin(phase(np.full(len(t), 50))))
        layers += [(beat * 0.36, 1, cone * buzz), (beat * 0.36, 0.5, steel(rng, 900, 0.006))]
    return repeated(reverberate(rng, mix(*layers), 0.45, 0.3), 2.0)


def winch(rng):
    """A pawl dropping over wooden cogs, on an axle that creaks."""
    period, cogs = 2.4, 24
    step = period / cogs
    faces = [wood(rng, pitch, 0.022) for pitch in (310, 380, 335)]
    layers = [(i * step + rng.uniform(0, 0.008), rng.uniform(0.55, 1), faces[i % 3]) for i in range(cogs)]
    layers += [((i + 0.4) * step, 0.25, wood(rng, 820, 0.007)) for i in range(cogs)]
    layers += [(at, 0.35, creak(rng, 0.9, (45, 90), 420)) for at in (0.2, 1.4)]
    layers += [(at, 0.25, creak(rng, 1.6, (25, 30), 110)) for at in (0, 0.8, 1.6)]
    return repeated(reverberate(rng, mix(*layers), 0.3, 0.2), period)


def sounds():
    return [
        Sound("ambient", BACKGROUND, countryside_yard, offsets_ms=(1500,)),
        Sound("crossing bell 02", LOOP, crossing_bell, offsets_ms=(0,)),
        Sound("sub alert", LOOP, alerter, offsets_ms=(0,)),
        Sound("gear turn wooden 01", LOOP, winch, offsets_ms=(0,)),
    ]
