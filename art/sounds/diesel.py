"""A diesel engine, built from the firing of each cylinder as the crankshaft turns."""

from dataclasses import dataclass, replace

import numpy as np

from dsp import RATE, TAU, clock, convolve, decay, harmonics, highpass, impulses, lowpass, noise, phase
from dsp import resonate, reverberate, unit_rms, wander
from instruments import steel
from sound import generator

COMPRESSION = 0.45  # the puff of a cylinder that does not fire, against one that does
STACK_MODES = ((1, 1.0), (2.9, 2.4), (5.2, 3.0), (7.1, 2.5))  # ratio and level, in a pipe open at one end
SILENCER = 0.6  # how much of the firing note it takes out; unsilenced, that note drowns the rest
KNOCK_VARIANTS = 4
LOOP_SECONDS = 7


@dataclass(frozen=True)
class Diesel:
    name: str
    strokes: int
    cylinders: int
    rpm: float  # at idle
    stack: float  # lowest resonance of the exhaust
    lope: float  # how unequal the cylinders are
    chuff: float  # levels against the exhaust note
    knock: float
    block: float  # lowest resonance of the crankcase
    turbo: float = 0  # pitch at idle; without one the engine has a Roots blower
    whine: float = 0.1
    twin: bool = False  # carries a second engine, which beats against the first

    @property
    def cycle(self):
        """Seconds in which every cylinder fires once at idle."""
        return 60 / self.rpm * self.strokes / 2

    @property
    def loop_cycles(self):
        return round(LOOP_SECONDS / self.cycle)


def firings(rng, engine, t, cycles, fuel, misfires):
    """The time, strength, burn and cylinder of every exhaust stroke."""
    build, count = generator(engine.name), engine.cylinders
    # A pattern that repeats each cycle gives an engine its beat.
    around = TAU * np.arange(count) / count
    beat = np.cos(around * engine.strokes / 2) + 0.7 * np.cos(around * (engine.strokes / 2 + 1) + 1)
    strengths = np.exp(engine.lope * (beat + 0.6 * build.standard_normal(count)))
    lateness = 0.25 * engine.lope * build.standard_normal(count)
    reluctance = build.permutation(count) / count

    stroke = np.arange(np.ceil(cycles[0] * count) + 1, cycles[-1] * count).astype(int)
    cylinder = stroke % count
    times = np.interp((stroke + lateness[cylinder] + rng.normal(0, 0.015, len(stroke))) / count, cycles, t)
    lit = 0.6 * reluctance[cylinder] + 0.4 * rng.random(len(stroke)) >= np.interp(times, t, misfires)
    burn = lit * np.interp(times, t, fuel) * rng.normal(1, 0.09, len(stroke))
    return times, strengths[cylinder], burn, cylinder


def exhaust(rng, engine, t, pulses):
    short = clock(0.12)
    blowdown = convolve(pulses, decay(short, 0.003, 0.001))
    note = highpass(blowdown, 35)
    note += sum(level * resonate(blowdown, [ratio * engine.stack], 6) for ratio, level in STACK_MODES)
    note -= SILENCER * resonate(note, [engine.cylinders / engine.cycle], 1.5)
    puffs = convolve(pulses, decay(short, 0.004 * engine.strokes, 0.002))
    gas = noise(rng, t, 180, 1300, 1) * np.abs(puffs) ** 1.25
    return unit_rms(note) + engine.chuff * unit_rms(lowpass(gas, 4500))


def clatter(engine, t, times, gains, cylinder):
    """Combustion knock, and the tick of the valve gear just after it."""
    build, total = generator(engine.name), 0
    for variant in range(KNOCK_VARIANTS):
        mine = cylinder % KNOCK_VARIANTS == variant
        total += convolve(
            impulses(t, times[mine], gains[mine]), steel(build, engine.block + 37 * variant, 0.012)
        )
        total += convolve(impulses(t, times[mine] + 0.011, 0.2), steel(build, 1900, 0.004))
    return unit_rms(lowpass(total, 4200))


def whine(rng, engine, t, cycles, speed):
    turns = TAU * cycles * engine.strokes / 2
    gears = harmonics(turns * 79, (0.2, 0.08)) * speed * (1 + 0.3 * wander(rng, t, 9))
    if not engine.turbo:
        return gears + harmonics(turns * 24, (0.8, 1, 0.6, 0.45, 0.25, 0.2, 0.1)) * speed
    spool = np.maximum(lowpass(speed - speed[0], 0.25, 1) + speed[0], 0)
    blades = phase(engine.turbo * spool * (1 + 0.002 * wander(rng, t, 5) + 0.002 * wander(rng, t, 120)))
    return gears + harmonics(blades, (1, 0.35, 0.1)) * spool**1.5 * (1 + 0.2 * wander(rng, t, 6))


def prime_mover(rng, engine, t, cycles, fuel, misfires):
    speed = np.gradient(cycles) * RATE * engine.cycle
    times, strength, burn, cylinder = firings(rng, engine, t, cycles, fuel, misfires)
    gains = strength * (COMPRESSION + burn)
    # Each layer is scaled by the same measure, so the blend holds however long the engine stood still.
    level = np.sqrt(np.sum(gains**2) / np.mean(strength**2) / (t[-1] / engine.cycle * engine.cylinders))
    x = level * exhaust(rng, engine, t, impulses(t, times, gains))
    x += level * engine.knock * clatter(engine, t, times, strength * (0.1 + burn), cylinder)
    x += engine.whine * whine(rng, engine, t, cycles, speed)
    return x + 0.1 * noise(rng, t, 150, 1800, 1) * speed**2


def run_engine(rng, engine, t, cycles, fuel, misfires):
    """`cycles` is the crank's position, `fuel` is 1 at idle, and `misfires` runs from none (0) to all (1)."""
    x = prime_mover(rng, engine, t, cycles, fuel, misfires)
    if engine.twin:
        # It loses exactly one cycle in each loop, so the pair still repeats.
        other = replace(
            engine, name=engine.name + " twin", stack=0.8 * engine.stack, turbo=0.84 * engine.turbo
        )
        x += prime_mover(rng, other, t, cycles * (1 - 1 / engine.loop_cycles), fuel, misfires)
        x /= np.sqrt(2)
    return reverberate(generator(engine.name), x, 0.5, 0.25, 3000)[: len(t)]


def run_steadily(rng, engine, t, speed=1.0):
    return run_engine(rng, engine, t, t * speed / engine.cycle, np.full(len(t), speed), np.zeros(len(t)))
