"""Turns a steady signal into a file that can be entered, and repeated, at given offsets."""

import numpy as np
from scipy import ndimage

from dsp import fade, rms, samples

RUN_IN = 3.0  # rendered before the period and thrown away, while filters and echoes fill
OVERLAP = 0.3
SPLICE = 0.06


def crossfade(leaving, entering):
    """Keeps the power level however alike the two signals are."""
    share = np.sin(np.linspace(0, np.pi / 2, len(leaving))) ** 2
    likeness = max(0, np.mean(leaving * entering) / (rms(leaving) * rms(entering)))
    power = 1 - 2 * (1 - likeness) * share * (1 - share)
    return (leaving * (1 - share) + entering * share) / np.sqrt(power)


def span(period):
    """How many seconds `close_loop` needs."""
    return RUN_IN + period + OVERLAP + 0.01


def close_loop(x, period):
    start, length, overlap = samples(RUN_IN), samples(period), samples(OVERLAP)
    loop = x[start : start + length].copy()
    loop[:overlap] = crossfade(x[start + length : start + length + overlap], loop[:overlap])
    return loop


def calmest_point(loop, within):
    """A zero crossing in a lull, where starting or stopping makes no click."""
    power = loop**2
    cost = sum(ndimage.uniform_filter1d(power, size, mode="wrap") for size in (4, 24))
    return int(np.argmin((cost + 4 * power + 4 * np.roll(power, 1))[: samples(within)]))


def lay_out(loop, offsets):
    """Puts a lead-in before the period, so that the end of the file runs on into each offset."""
    last, splice = offsets[-1], samples(SPLICE)
    if last == 0:
        return loop
    x = np.concatenate([loop[-last:], loop])
    for offset in offsets[:-1]:
        x[offset - splice : offset + splice] = np.concatenate([loop[-splice:], loop[:splice]])
        back = slice(offset + splice, offset + 2 * splice)
        x[back] = crossfade(loop[splice : 2 * splice], x[back])
    return fade(x, 0.03, 0)
