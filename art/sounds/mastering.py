"""Brings a rendered sound to its kind's loudness and gives it clean edges."""

import numpy as np
from scipy import ndimage

from dsp import fade, highpass, samples
from looping import lay_out
from sound import START_UP

CEILING = 10 ** (-2.5 / 20)  # leaves room for the encoder's overshoot
LOOK_AHEAD = samples(0.004)
INAUDIBLE = 10 ** (-54 / 20)
RUMBLE = 25


def loudness(sound, x):
    """Weighted as the ear hears: deep bass counts for less and treble for more."""
    if sound.kind is START_UP:
        # Measured by its ending, which has to match the loop that takes over.
        x = x[-samples(sound.kind.window) :]
    weighted = highpass(x, 70)
    weighted += 0.58 * highpass(weighted, 1500, 1)
    power = ndimage.uniform_filter1d(weighted**2, samples(sound.kind.window), mode="constant")
    return 10 * np.log10(power.max() + 1e-12)


def limit(x, edges):
    needed = CEILING / np.maximum(np.abs(x), CEILING)
    held = ndimage.minimum_filter1d(needed, 2 * LOOK_AHEAD + 1, mode=edges)
    return x * ndimage.uniform_filter1d(held, LOOK_AHEAD, mode=edges)


def trim(x):
    return x[: np.flatnonzero(np.abs(x) > INAUDIBLE * np.abs(x).max())[-1]]


def master(sound, x):
    if sound.seconds:
        x = fade(highpass(x, RUMBLE), 0.005, 0.008)
    elif not sound.offsets:
        # The moment of silence in front holds the encoder's pre-echo.
        x = np.pad(fade(trim(highpass(x, RUMBLE)), 0.0003, 0.02), (samples(0.006), 0))
    # Limiting takes some loudness away, which the next round makes up.
    for _ in range(3):
        gain = 10 ** ((sound.kind.loudness - loudness(sound, x)) / 20)
        x = limit(gain * x, "wrap" if sound.offsets else "nearest")
    return lay_out(x, sound.offsets) if sound.offsets else x
