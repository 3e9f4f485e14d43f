"""Measures the decoded files, which is what the player hears."""

from collections import defaultdict
from itertools import combinations

import numpy as np

import ogg
from dsp import highpass, rms, samples
from mastering import loudness

MAX_BYTES = 8_000_000
LIMITS = {
    "peak dBFS": -1,
    "loudness error dB": 1,
    "leading silence s": 0.25,
    "edge step": 0.015,
    "seam against its surroundings": 1.0,
    "length error in samples": 0,
}
MAX_LIKENESS = 0.9
SILENCE = 0.001


def seam(x, offset):
    """The sharpest step at the join, against the sharpest that the sound makes by itself nearby."""
    reach, width = samples(0.01), 8
    edges = np.abs(highpass(np.concatenate([x[-2 * reach :], x[offset : offset + reach]]), 5000))[reach:]
    join = slice(reach - width, reach + width)
    return edges[join].max() / max(np.delete(edges, join).max(), SILENCE)


def measure(sound, x):
    figures = {
        "peak dBFS": 20 * np.log10(np.abs(x).max() + 1e-9),
        "loudness error dB": abs(loudness(sound, x) - sound.kind.loudness),
        "leading silence s": np.argmax(np.abs(x) > SILENCE) / samples(1),
        "edge step": np.abs(x[[0, -1, *sound.offsets]]).max(),
    }
    if sound.offsets:
        figures["seam against its surroundings"] = max(seam(x, offset) for offset in sound.offsets)
    if sound.seconds:
        figures["length error in samples"] = abs(len(x) - samples(sound.seconds))
    return figures


def likeness(a, b):
    length = min(len(a), len(b), samples(5))
    a, b = a[:length], b[:length]
    return abs(np.mean(a * b)) / (rms(a) * rms(b) + 1e-12)


def check_each(decoded):
    results = defaultdict(list)
    for sound, x in decoded.items():
        for figure, value in measure(sound, x).items():
            results[figure].append((value, sound.name))
    for figure, limit in LIMITS.items():
        print("worst {}: {:.3f} ({})".format(figure, *max(results[figure])))
        yield from (f"{name}: {figure} is {value:.3f}" for value, name in results[figure] if value > limit)


def check_set(decoded):
    score, *pair = max(
        (likeness(decoded[a], decoded[b]), a.name, b.name) for a, b in combinations(decoded, 2)
    )
    size = sum(ogg.path_of(sound).stat().st_size for sound in decoded)
    print(f"most alike: {score:.2f} {pair}\n{len(decoded)} sounds, {size} bytes")
    if score > MAX_LIKENESS:
        yield f"{pair} are the same sound"
    if size > MAX_BYTES:
        yield f"the files take more than {MAX_BYTES} bytes"


def faults(sounds):
    """Prints the worst figures and returns what is wrong."""
    expected, present = {ogg.path_of(sound) for sound in sounds}, set(ogg.AUDIO.glob("*.ogg"))
    if expected != present:
        return [
            f"{path.name}: {'missing' if path in expected else 'has no recipe'}"
            for path in expected ^ present
        ]
    decoded = {sound: ogg.read(sound) for sound in sounds}
    return [*check_each(decoded), *check_set(decoded)]
