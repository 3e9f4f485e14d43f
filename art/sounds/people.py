"""The crew: a whistle, a cough, and wordless voices on the tower's radio."""

import numpy as np

from dsp import TAU, clock, curve, gate, harmonics, lowpass, mix, noise, phase, resonate, reverberate, wander
from instruments import burst, electric_bell, finish, gong, loudspeaker, run, steel
from sound import EFFECT, Sound

UH, EH, AH, OH, EE = (
    (620, 1150, 2450),
    (540, 1750, 2500),
    (740, 1180, 2550),
    (460, 850, 2450),
    (320, 2150, 2850),
)
HUM = (250, 1050, 2250)
FORMANT_LEVELS = (1, 0.7, 0.4)


def larynx(rng, t, pitch, rasp):
    """Vocal folds. Rasp makes them irregular, and lets breath through each time they open."""
    angle = phase(pitch * (1 + (0.008 + 0.06 * rasp) * wander(rng, t, 70)))
    folds = harmonics(angle, 1 / np.arange(1, 28) ** 0.9) * (1 + 0.5 * rasp * np.sin(angle / 2))
    return folds + (0.05 + rasp) * noise(rng, t, 300, 4500, 1) * (1 + 0.7 * np.cos(angle))


def syllable(rng, seconds, pitches, vowels, rasp):
    """Glides from one pitch and vowel to another."""
    t = clock(seconds)
    source = larynx(rng, t, np.geomspace(*pitches, len(t)), rasp)
    first, second = (sum(g * resonate(source, [f], 8) for f, g in zip(v, FORMANT_LEVELS)) for v in vowels)
    glide = curve(t / seconds, (0.25, 0), (0.7, 1))
    shape = curve(t / seconds, (0, 0), (0.1, 1), (0.65, 0.7), (1, 0))
    return finish(lowpass(first * (1 - glide) + second * glide, 4500) * shape)


def clear_throat(rng):
    ahem = mix(
        (0, 0.4, burst(rng, 250, 2200, 0.02)),
        (0, 0.8, syllable(rng, 0.17, (125, 100), (UH, UH), 0.9)),
        (0.22, 0.25, burst(rng, 600, 3000, 0.035)),
        (0.24, 1, syllable(rng, 0.38, (150, 92), (EH, HUM), 0.45)),
    )
    return reverberate(rng, ahem, 0.3, 0.15)


def whistle(rng):
    """Two fingers in the mouth, calling a driver back."""
    t = clock(0.95)
    pitch = curve(t, (0, 1250), (0.2, 2500), (0.33, 1300), (0.52, 2250), (0.62, 2050), (0.9, 1150))
    angle = phase(pitch * (1 + 0.008 * np.sin(TAU * 6 * t) + 0.004 * wander(rng, t, 150)))
    tone = harmonics(angle, (1, 0.06, 0.02)) * (1 + 0.15 * noise(rng, t, 20, 400))
    breath = gate(t, 0, 0.2, 0.05, 0.05) + gate(t, 0.34, 0.72, 0.06, 0.2)
    return reverberate(rng, (tone + 0.06 * noise(rng, t, 1000, 6000)) * breath, 0.7, 0.2)


def radio_call(rng, pitch, rhythm):
    """The squelch opens, someone speaks, and the squelch closes with a burst of static."""
    vowels, words, at = (UH, EH, AH, OH, EE), [], 0.1
    for index, seconds in enumerate(rhythm):
        tone = pitch * rng.uniform(0.92, 1.15) * (1 - 0.025 * index)
        pair = [vowels[i] for i in rng.choice(len(vowels), 2, replace=False)]
        words += [(at, 1, syllable(rng, seconds, (tone, 0.9 * tone), pair, 0.1))]
        words += [(at - 0.015, 0.2 * (index % 2), burst(rng, 1800, 4000, 0.012))]
        at += 0.95 * seconds + (0.07 if seconds > 0.2 else 0)
    t = clock(at + 0.25)
    static = noise(rng, t, 400, 3500) * (
        0.012 + 0.13 * (gate(t, 0, 0.05, 0.004, 0.02) + gate(t, at + 0.06, at + 0.2, 0.004, 0.02))
    )
    return loudspeaker(mix(*words, (0, 1, static), (0, 0.5, steel(rng, 900, 0.005))))


def guest_request(rng):
    """Two beats on the block bell, then the driver."""
    call = radio_call(rng, 135, (0.14, 0.23, 0.11, 0.13, 0.27))
    return reverberate(
        rng, mix((0, 1, run(rng, gong, (1245, 1245), 0.2, 0.18)), (0.55, 0.45, call)), 0.4, 0.15
    )


def main_line_request(rng):
    """The dispatcher's telephone, then the dispatcher."""
    call = radio_call(rng, 104, (0.12, 0.12, 0.26, 0.15, 0.1, 0.14, 0.3))
    return reverberate(rng, mix((0, 1, electric_bell(rng, 0.5, 830)), (0.8, 0.5, call)), 0.4, 0.15)


def sounds():
    return [
        Sound("clear throat 03", EFFECT, clear_throat),
        Sound("whistling_random_02", EFFECT, whistle),
        Sound("tower-request", EFFECT, guest_request),
        Sound("class1tower-request", EFFECT, main_line_request),
    ]
