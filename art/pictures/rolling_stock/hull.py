"""One shape for hoods, cabs, noses and car bodies: level outlines stacked from the floor to the roof."""

from typing import NamedTuple

import numpy as np

from pictures.kit.solids import loft

# Extra points this close to a bend keep smooth shading from spreading over the flat parts.
SUPPORT = 0.25


class End(NamedTuple):
    """An end seen from above: how far back its corners lie, and from 1 (a wedge) to 6 (nearly square)."""

    depth: float
    fullness: float

    def curve(self):
        angles = np.linspace(0, np.pi / 2, 13)
        across, ahead = (np.abs(wave(angles)) ** (2 / self.fullness) for wave in (np.cos, np.sin))
        half = [(self.depth + SUPPORT, 1), *zip(self.depth * (1 - ahead), across)]
        return half + [(back, -side) for back, side in half[-2::-1]]


SQUARE = End(1.2, 6)


def hull(paint, x, half, z, shoulder=(1.6, 1.6), brow=0.8, rake=(), bow=SQUARE, stern=SQUARE):
    """`shoulder` is the width and height of the roof's rounding, and `brow` its depth at the front.

    `rake` lists (z, setback) pairs that lean the front.
    """
    eaves = z[1] - shoulder[1]
    arc = eaves + shoulder[1] * np.sin(np.linspace(0, np.pi / 2, 8))
    bends = [level + step for level, _ in rake for step in (-SUPPORT, 0, SUPPORT)]
    rings = []
    for level in sorted({z[0], eaves - SUPPORT, *arc, *(bend for bend in bends if z[0] < bend < eaves)}):
        inset = 1 - np.sqrt(1 - np.clip((level - eaves) / shoulder[1], 0, 1) ** 2)
        front = x[0] + brow * inset + (np.interp(level, *zip(*rake)) if rake else 0)
        reach = half - shoulder[0] * inset
        ring = [(front + back, side * reach, level) for back, side in bow.curve()]
        rings.append(
            ring + [(x[1] - 0.6 * inset - back, -side * reach, level) for back, side in stern.curve()]
        )
    loft(rings, paint)
