"""Struck, rubbed and blown things that many sounds share. Each peaks at 1."""

import numpy as np

from dsp import HIGHEST_PARTIAL, TAU, bandpass, clock, convolve, curve, decay, fade, gate, harmonics
from dsp import impulses, lowpass, mix, noise, phase, resonate, unit_peak, wander

BAR_MODES = (1, 2.756, 5.404, 8.933)
DISC_MODES = (1, 1.73, 2.33, 3.91, 4.11)
GONG_MODES = (1, 1.52, 2.61, 2.68, 3.9, 4.75, 6.2, 7.7)


def finish(x):
    return unit_peak(fade(x, 0.0003, 0.01))


def burst(rng, low, high, ring):
    t = clock(7 * ring + 0.012)
    return finish(noise(rng, t, low, high) * decay(t, ring, 0.0002))


def strike(rng, pitch, modes, ring, tilt=0.7, contact=0.3, beat=0.0):
    """A ringing body. Higher modes are weaker and die sooner; `beat` splits each into a detuned pair."""
    t = clock(7 * ring + 0.012)
    body = np.zeros(len(t))
    for ratio in (r for r in modes if r * pitch < HIGHEST_PARTIAL):
        angle = TAU * pitch * ratio * t
        pair = np.sin(angle) + 0.5 * np.sin(angle * (1 + beat * rng.uniform(0.5, 1.5)))
        level = rng.choice((-1, 1)) * rng.uniform(0.6, 1) / ratio**tilt
        body += level * pair * decay(t, ring / ratio**0.6, 0.0002)
    return finish(mix((0, 1, finish(body)), (0, contact, burst(rng, min(pitch, 3000), 9000, 0.002))))


def steel(rng, pitch, ring):
    """An irregular casting or plate, whose modes are many and unrelated."""
    return strike(rng, pitch, [1, *np.exp(rng.uniform(0.2, 2.9, 34))], 1.6 * ring, tilt=0.25, contact=0.5)


def wood(rng, pitch, ring=0.018):
    return strike(rng, pitch, [1, *rng.uniform(1.3, 6.5, 9)], ring, contact=0.45)


def coin(rng, pitch, ring=0.09):
    return strike(rng, pitch, DISC_MODES, ring, tilt=0.5, beat=0.004)


def chime(rng, pitch, ring=0.3):
    return strike(rng, pitch, (*BAR_MODES, 2, 4.01), ring, tilt=1.3, contact=0.1, beat=0.002)


def gong(rng, pitch, ring):
    return strike(rng, pitch, GONG_MODES, ring, tilt=0.35, contact=0.6, beat=0.003)


def thump(rng, pitch, ring):
    t = clock(7 * ring)
    body = np.sin(phase(pitch * (1 + 0.6 * np.exp(-t / 0.015)))) + 0.5 * noise(rng, t, pitch / 2, pitch * 4)
    return finish(body * decay(t, ring, 0.002))


def clunk(rng, pitch, ring):
    """Heavy steel meeting steel: the weight, the ring and one rebound."""
    weight = thump(rng, pitch / 2.5, ring / 2)
    rebound = steel(rng, pitch * 1.6, ring / 2)
    return finish(mix((0, 1, steel(rng, pitch, ring)), (0, 0.4, weight), (0.034, 0.4, rebound)))


def scatter(rng, instrument, count, seconds, pitches, ring):
    """Debris: many small strikes that thin out and weaken."""
    shares = rng.random(count) ** 1.7
    gains = rng.uniform(0.3, 1, count) * (1 - 0.85 * shares)
    pieces = [instrument(rng, rng.uniform(*pitches), ring) for _ in shares]
    return finish(mix(*zip(shares * seconds, gains, pieces)))


def sparkle(rng, seconds, count=16):
    return scatter(rng, chime, count, seconds, (3500, 8000), 0.06)


def run(rng, instrument, pitches, step, ring):
    """Strikes the pitches one after another."""
    notes = [(i * step, rng.uniform(0.75, 1), instrument(rng, p, ring)) for i, p in enumerate(pitches)]
    return finish(mix(*notes))


def ratchet(rng, teeth, step, pitch):
    return run(rng, steel, pitch * rng.uniform(0.94, 1.06, teeth), step, 0.012)


def hiss(rng, seconds, low=1500, high=7000):
    """Air leaving a valve; it dulls as the pressure drops."""
    t = clock(seconds)
    pressure = curve(t, (0, 0), (0.02, 1), (0.3 * seconds, 0.65), (seconds, 0))
    jet = noise(rng, t, low, high)
    air = pressure * (jet + resonate(jet, (low * 1.4, low * 2.3), 18)) + 0.5 * noise(
        rng, t, low / 3, low * 1.5
    )
    return finish(air * pressure * (1 + 0.08 * wander(rng, t, 40)))


def whoosh(rng, seconds, start, end, crest=0.6):
    """A band of noise that glides from one pitch to another."""
    t = clock(seconds)
    centre = np.log(start) + np.log(end / start) * t / seconds
    bands = np.geomspace(start, end, 10)
    air = sum(
        noise(rng, t, f / 1.25, f * 1.25) * np.exp(-(((centre - np.log(f)) / 0.35) ** 2)) for f in bands
    )
    return finish(air * curve(t, (0, 0), (crest * seconds, 1), (seconds, 0)))


def creak(rng, seconds, rates, pitch):
    """Stick and slip: jerks at a changing rate that shake a resonant body."""
    t = clock(seconds)
    slips = phase(np.geomspace(*rates, len(t)) * (1 + 0.12 * wander(rng, t, 25))) / TAU
    times = np.interp(np.arange(1, slips[-1]), slips, t)
    jerks = impulses(t, times, rng.uniform(0.4, 1, len(times)))
    return finish(convolve(jerks, wood(rng, pitch, 0.01)) * np.sin(np.pi * t / seconds))


def scrape(rng, seconds, pitch):
    t = clock(seconds)
    grit = noise(rng, t, pitch / 2, 8000, 1) * np.exp(0.5 * wander(rng, t, 90))
    return finish(
        (0.15 * grit + resonate(grit, pitch * rng.uniform(1, 5, 7), 45)) * np.sin(np.pi * t / seconds)
    )


def motor(rng, seconds, pitch, spin_up=0.3):
    """An electric motor with a gear pump, which runs up and coasts down."""
    t = clock(seconds)
    speed = curve(t, (0, 0.15), (spin_up, 1), (seconds - spin_up, 0.98), (seconds, 0.3))
    angle = phase(pitch * speed * (1 + 0.006 * wander(rng, t, 7)))
    whirr = harmonics(angle, (0.7, 1, 0.5, 0.6, 0.2, 0.3, 0.1, 0.35, 0.08, 0.05, 0.1))
    brushes = noise(rng, t, 500, 4000) * (0.3 + 0.2 * np.sin(angle))
    return finish(
        (whirr + brushes) * speed * (1 + 0.25 * np.sin(angle / 8)) * gate(t, 0, seconds - 0.2, fall=0.2)
    )


def electric_bell(rng, seconds, pitch):
    t = clock(seconds + 1.5)
    times = np.arange(0, seconds, 1 / 17)
    hammer = impulses(t, times + rng.uniform(0, 0.003, len(times)), rng.uniform(0.6, 1, len(times)))
    return finish(lowpass(convolve(hammer, gong(rng, pitch, 0.2)), 7000))


def loudspeaker(x):
    """A small, overdriven cone."""
    return finish(bandpass(np.tanh(2.5 * unit_peak(bandpass(x, 350, 3000))), 350, 3400))
