"""Air horns and chime whistles: a chord of bells fed from one valve."""

from dataclasses import dataclass
from functools import partial

import numpy as np

from dsp import clock, gate, noise, phase, resonate, reverberate, unit_rms, wander
from sound import HORN, Sound

HIGHEST_OVERTONE = 9000
YARD_ECHOES = ((0.13, 0.14), (0.31, 0.08))


@dataclass(frozen=True)
class Horn:
    bells: tuple
    blasts: tuple  # (from, to) in seconds
    flare: float  # the pitch that the bells' mouths favour
    brass: float  # how far up the overtones reach
    scoop: float = 0.035  # how flat a bell speaks at low pressure
    steam: bool = False


# fmt: off
HORNS = {
    # C, D sharp, F sharp, A, C sharp. The RS has the same bells on harder, quicker power chambers.
    "Leslie S5T":   Horn((255, 311, 370, 440, 554), ((0, 1.9),), 800, 1500, scoop=0.06),
    "Leslie RS5T":  Horn((257, 313, 372, 443, 557), ((0, 0.45), (0.65, 2.1)), 1250, 2500, scoop=0.025),
    # C sharp, E, A: A major.
    "Nathan P3":    Horn((277, 330, 440), ((0, 0.8), (1.0, 2.0)), 1000, 2000, scoop=0.05),
    # D sharp, F sharp, B: B major. The K5LA adds G sharp and the upper D sharp.
    "Nathan K3LA":  Horn((311, 370, 494), ((0, 1.3), (1.5, 1.95)), 1400, 2200),
    "Nathan K5LA":  Horn((311, 370, 415, 494, 622), ((0, 2.2),), 1500, 2400),
    "tolvik":       Horn((370, 466), ((0, 0.35), (0.52, 1.4)), 1600, 1900),
    "tolvik 2":     Horn((196, 247, 294), ((0, 1.6),), 700, 1400),
    "tolvik-short": Horn((220, 262, 349), ((0, 0.55),), 900, 1700),
    "horn-1":       Horn((247,), ((0, 0.25), (0.42, 0.95)), 950, 1600, scoop=0.07),
    "steam train whistle 02": Horn((392, 466, 587, 698), ((0, 0.3), (0.5, 1.4)), 900, 800, 0.09, steam=True),
    "steam train whistle 03": Horn((294, 370, 440), ((0, 1.5),), 700, 750, 0.12, steam=True),
}
# fmt: on


def bell(rng, horn, t, pitch, pressure):
    """More pressure makes a bell sharper, louder and, above all, brighter."""
    unrest = 0.0012 * wander(rng, t, 6) + (0.004 if horn.steam else 0.0012) * wander(rng, t, 110)
    angle = phase(pitch * (1 - horn.scoop * (1 - pressure) + unrest))
    tone = np.zeros(len(t))
    for number in range(1, int(HIGHEST_OVERTONE / pitch)):
        overtone = number * pitch
        level = (1 + 2 * np.exp(-2.5 * np.log(overtone / horn.flare) ** 2)) / number**0.55
        level /= 1 + (overtone / horn.brass) ** 2.2
        if horn.steam and number % 2 == 0:
            level *= 0.25  # a stopped pipe has weak even overtones
        tone += level * pressure ** (1 + 0.25 * number) * np.sin(number * angle + rng.uniform(0, 1.5))
    return tone * (1 + 0.05 * wander(rng, t, 18))


def blow(horn, rng):
    t = clock(horn.blasts[-1][1] + 0.3)
    rise = 0.16 if horn.steam else 0.08
    chord = np.zeros(len(t))
    for pitch in horn.bells:
        lag = rng.uniform(0, 0.035)
        pressure = sum(gate(t, begin + lag, end - lag, rise, 0.17) for begin, end in horn.blasts)
        chord += bell(rng, horn, t, pitch, pressure)
    air = noise(rng, t, 300, 6000, 1) * sum(gate(t, begin, end, 0.03, 0.17) for begin, end in horn.blasts)
    breath = 0.16 * air + 1.3 * resonate(air, horn.bells, 25) if horn.steam else 0.035 * air
    return reverberate(rng, unit_rms(chord) + breath, 1.4, 0.22, echoes=YARD_ECHOES)


def sounds():
    return [Sound(name, HORN, partial(blow, horn)) for name, horn in HORNS.items()]
