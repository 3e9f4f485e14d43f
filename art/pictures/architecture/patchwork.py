"""Surfaces made of many small faces, each a slightly different shade of one colour."""

import random

from pictures.kit.materials import matt
from pictures.kit.solids import mesh

SHADES = (-1, -0.4, 0, 0.4, 1)


def shade(colour, light):
    channels = (min(255, round(int(colour[i : i + 2], 16) * light)) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def polygons(outlines, colour):
    corners, faces = [], []
    for outline in outlines:
        faces.append(range(len(corners), len(corners) + len(outline)))
        corners += outline
    if faces:
        mesh(corners, faces, colour)


def patchwork(outlines, colour, variety=0.1):
    chance = random.Random(len(outlines))
    lots = {step: [] for step in SHADES}
    for outline in outlines:
        lots[chance.choice(SHADES)].append(outline)
    for step, lot in lots.items():
        polygons(lot, matt(shade(colour, 1 + step * variety)))


def divide(start, end, size):
    """Equal spans of about the given size that fill start..end."""
    count = max(1, round(abs(end - start) / size))
    return [
        (start + (end - start) * i / count, start + (end - start) * (i + 1) / count) for i in range(count)
    ]


def spread(start, end, count):
    """The middles of count equal spans."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


def posts(start, end, gap):
    """Evenly spaced places that include both ends."""
    return [low for low, _ in divide(start, end, gap)] + [end]


def bond(start, end, size, row):
    """Spans of a fixed grid cut off at start and end, every other row shifted by half."""
    edge = (start // size - 1 + row % 2 / 2) * size
    while edge < end:
        low, high = max(edge, start), min(edge + size, end)
        if high - low > 0.5:
            yield low, high
        edge += size
