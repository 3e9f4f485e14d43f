"""What the catalogue knows about one sound."""

import zlib
from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np

from dsp import RATE


@dataclass(frozen=True)
class Kind:
    name: str
    loudness: float  # weighted dB below full scale, over the loudest `window` seconds
    window: float


START_UP = Kind("start-up", -20, 3)
ENGINE_LOOP = Kind("engine loop", -20, 3)
BACKGROUND = Kind("background", -27, 3)
LOOP = Kind("loop", -21, 1)
PASS = Kind("pass", -16, 1)
HORN = Kind("horn", -13, 0.4)
EFFECT = Kind("effect", -18, 0.2)
TAP = Kind("tap", -25, 0.2)


@dataclass(frozen=True)
class Sound:
    name: str
    kind: Kind
    render: Callable  # takes a random generator; a loop returns one period
    seconds: Optional[float] = None  # set where the game times something by the length
    offsets_ms: tuple = ()  # where the game starts a loop and returns to, in rising order

    @property
    def offsets(self):
        return [round(ms * RATE / 1000) for ms in self.offsets_ms]


def generator(name):
    """Seeded by name, so that changing one sound leaves the others as they are."""
    return np.random.default_rng(zlib.crc32(name.encode()))
