"""Reads and writes the game's sound files."""

import subprocess
from pathlib import Path

import numpy as np

from dsp import RATE

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
FULL_SCALE = 32767
SERIAL = 1  # the encoder would otherwise pick a new one on every run
QUALITY = 3
LOOP_QUALITY = 6  # coding error differs on the two sides of a seam, so loops get less of it


def path_of(sound):
    return AUDIO / f"{sound.name}.ogg"


def write(sound, x):
    AUDIO.mkdir(parents=True, exist_ok=True)
    quality = LOOP_QUALITY if sound.offsets else QUALITY
    options = [
        "--quiet",
        "--raw",
        "--raw-chan=1",
        f"--raw-rate={RATE}",
        f"--serial={SERIAL}",
        f"--quality={quality}",
    ]
    pcm = np.round(x * FULL_SCALE).astype("<i2").tobytes()
    subprocess.run(["oggenc", *options, "-o", path_of(sound), "-"], input=pcm, check=True)


def read(sound):
    pcm = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", path_of(sound)])
    return np.frombuffer(pcm, "<i2") / FULL_SCALE
