"""The ten engines: each one's idle loop, and the cold start that settles into it."""

from dataclasses import dataclass
from functools import partial

import numpy as np

from diesel import Diesel, run_engine, run_steadily
from dsp import RATE, TAU, clock, curve, fade, gate, mix, rms, samples, wander
from instruments import clunk, electric_bell, hiss, motor, run, thump
from looping import RUN_IN, calmest_point, close_loop, crossfade, span
from sound import ENGINE_LOOP, START_UP, Sound, generator

HANDOVER = 3.5  # the last seconds of a start are the loop itself
BLEND = 1.0
CRANKING_SPEED = 0.3

# fmt: off
#                              strokes, cylinders, rpm, stack, lope, chuff, knock, block, turbo, whine
GP38       = Diesel("GP38",       2, 16, 300,    92, 0.24, 0.40, 0.22, 520,    0, 0.24)
C415       = Diesel("C415",       4,  8, 400,    74, 0.34, 0.70, 0.40, 430, 1350, 0.13)
RSD15      = Diesel("RSD15",      4, 16, 350,    58, 0.46, 0.80, 0.28, 340, 1020, 0.34)
MP15       = Diesel("MP15",       2, 12, 275,   118, 0.20, 0.45, 0.36, 660,    0, 0.19)
# Two turns of this engine last 380 ms, the distance between its loop's two offsets.
BL2        = Diesel("BL2",        2, 16, 6000 / 19, 66, 0.36, 0.55, 0.26, 390, 0, 0.22)
SHARKNOSE  = Diesel("Sharknose",  4,  8, 300,    52, 0.18, 0.60, 0.33, 290,  760, 0.22)
CENTENNIAL = Diesel("Centennial", 2, 16, 335,    80, 0.22, 0.45, 0.18, 460, 1750, 0.18, twin=True)
ES44       = Diesel("ES44",       4, 12, 440,    86, 0.22, 0.42, 0.50, 740, 2450, 0.24)
F59        = Diesel("F59",        2, 12, 490,   104, 0.16, 0.35, 0.20, 590, 2950, 0.13)
P42        = Diesel("P42",        4, 16, 600,    69, 0.38, 0.65, 0.30, 490, 2050, 0.19)
# fmt: on


@dataclass(frozen=True)
class ColdStart:
    seconds: int
    crank: float  # when the starter engages
    catch: float  # when the engine runs by itself
    warm_up: float  # the speed it is raised to, against idle
    bell: float = 0  # pitch of the warning bell, if it has one
    air_starter: bool = False
    stalls: bool = False  # the first attempt fails


# fmt: off
FLEET = (
    (GP38, "EMD GP38 2 (Start-Up)", "EMD GP38 2 (Work)", (450,), ColdStart(20, 2.2, 5.5, 1.25, bell=1180)),
    (C415, "ALCO C415 (Start-Up)", "ALCO C415 (Work)", (70,), ColdStart(43, 3, 12, 1.4, stalls=True)),
    (RSD15, "RSD 15 Alligator (Start-Up)", "RSD 15 Alligator (Work)", (450,),
     ColdStart(41, 3.5, 9, 1.55, air_starter=True)),
    (MP15, "EMD MP15DC (Start-Up)", "EMD MP15DC  (Work)", (450,), ColdStart(24, 2.5, 6.5, 1.45)),
    (BL2, "EMD BL2 (Start-Up)", "EMD BL2  (Work)", (70, 450), ColdStart(50, 4, 13.5, 1.5, 940, stalls=True)),
    (SHARKNOSE, "Baldwin Sharknose RF 16  (Start-Up)", "Baldwin Sharknose RF 16 (Work) (1)", (70,),
     ColdStart(52, 3.5, 15, 1.6, stalls=True)),
    (CENTENNIAL, "Centennial (Start-Up)", "Centennial (Work)", (450,), ColdStart(17, 1.2, 3.8, 1.3)),
    (ES44, "GE ES44C4 (Start-Up)", "GE ES44C4 (Work)", (450,), ColdStart(15, 1.8, 4.4, 1.2, bell=1620)),
    (F59, "F59PHI (Start-Up)", "F59PHI  (Work)", (450,), ColdStart(33, 3, 7, 1.5, air_starter=True)),
    (P42, "GE P42 Genesis (Start-Up)", "GE P42 Genesis (Work)", (450,),
     ColdStart(44, 4, 9.5, 1.45, bell=1400)),
)
# fmt: on

# Locomotives that run another's engine but take longer to start it.
LONGER_STARTS = ((BL2, "EMD SD40 2 (Start-Up)", ColdStart(53, 4, 13.5, 1.5, 940, stalls=True)),)


def idle(engine):
    """One period of the idle, and the crank's position where it begins."""
    period = engine.loop_cycles * engine.cycle
    loop = close_loop(run_steadily(generator(engine.name + " idle"), engine, clock(span(period))), period)
    cut = calmest_point(loop, period)
    return np.roll(loop, -cut), (RUN_IN + cut / RATE) / engine.cycle


def attempts(start):
    """The (from, to) times in which the starter turns."""
    if not start.stalls:
        return [(start.crank, start.catch)]
    middle = (start.crank + start.catch) / 2
    return [(start.crank, middle - 0.9), (middle + 0.8, start.catch)]


def governor(rng, t, start):
    """Speed, fuel and misfires: the engine flares, hunts, is warmed up and drops back to idle."""
    settled = start.seconds - HANDOVER - BLEND
    progress = (t - start.catch) / (settled - start.catch)
    running = curve(t - start.catch, (-0.7, 0), (1.1, 1.3), (2.6, 0.9), (4, 1))
    raised = curve(progress, (0.42, 1), (0.56, start.warm_up), (0.76, start.warm_up), (0.98, 1))
    cold = curve(progress, (0, 0), (0.05, 1), (0.5, 0.25), (0.9, 0))
    speed = running * raised * (1 + cold * (0.07 * np.sin(TAU * t / 2.3) + 0.02 * wander(rng, t, 2)))
    surge = np.clip(np.gradient(speed) * RATE, -0.3, 0.55)
    fuel = curve(speed, (0.8, 1), (1, 1.001), (1.7, 1.2)) + surge
    misfires = curve(t - start.catch, (-1.6, 1), (-0.4, 0.6), (0.8, 0.25), (settled - start.catch, 0))
    if start.stalls:
        give_up = attempts(start)[0][1]
        misfires -= 0.35 * gate(t, give_up - 1.2, give_up - 0.3)
    return speed, fuel, misfires


def starter(rng, t, start, engaged, cycles):
    """A pinion that labours against each compression, driven by a battery or by air."""
    labour = np.sin(TAU * cycles)
    turning = motor(rng, t[-1] + 1, 260 if start.air_starter else 135)
    position = np.cumsum(engaged * (1 + 0.11 * labour)) + RATE / 2
    x = np.interp(position, np.arange(len(turning)), turning) * engaged * (1 - 0.35 * labour)
    layers = [(0, 3.6, x)]
    for begin, end in attempts(start):
        layers += [(begin, 5, clunk(rng, 240, 0.07)), (end, 1.6, clunk(rng, 380, 0.04))]
        if start.air_starter:
            layers.append((begin, 3, hiss(rng, end - begin + 1.5, 900, 5000)))
    return mix(*layers)


def auxiliaries(rng, start):
    """The battery switch and fuel pump before the start, and the air compressor after it."""
    layers = [(0.02, 4, clunk(rng, 420, 0.04)), (0.2, 0.9, motor(rng, start.catch, rng.uniform(85, 125)))]
    if start.bell:
        layers.append((0.35, 2.4, electric_bell(rng, start.crank - 0.7, start.bell)))
    if start.seconds > 22:
        pumping = start.catch + 0.22 * (start.seconds - start.catch)
        strokes = int(start.seconds * 0.9)
        layers.append(
            (pumping, 2.2, fade(run(rng, thump, [150, 115] * (strokes // 2), 0.17, 0.03), 0.8, 0.2))
        )
        layers.append((pumping + strokes * 0.17, 3.2, hiss(rng, 1.1)))
    return mix(*layers, (start.seconds - HANDOVER - 2, 2.2, hiss(rng, 0.3, 2200, 8000)))


def cold_start(engine, start, rng):
    t = clock(start.seconds)
    loop, final_position = idle(engine)
    speed, fuel, misfires = governor(rng, t, start)
    engaged = sum(gate(t, begin, end, 0.5, 0.7) for begin, end in attempts(start))
    compressions = np.cumsum(engaged) / RATE * (2.2 + engine.cylinders / 10)
    cranking = CRANKING_SPEED * engaged * (1 + 0.35 * np.sin(TAU * compressions))
    cycles = np.cumsum(np.hypot(speed, cranking) + 1e-9) / RATE / engine.cycle
    # The crank arrives exactly where the loop begins, so the beat carries on unbroken.
    cycles += final_position - cycles[-1]
    engine_sound = run_engine(rng, engine, t, cycles, fuel, misfires)
    x = mix(
        (0, rms(loop) / rms(engine_sound[-samples(HANDOVER) :]), engine_sound),
        (0, 1, starter(rng, t, start, engaged, compressions)),
        (0, 1, auxiliaries(rng, start)),
    )[: len(t)]
    tail, blend = samples(HANDOVER + BLEND), samples(BLEND)
    ending = loop[-tail:]
    return np.concatenate([x[:-tail], crossfade(x[-tail:][:blend], ending[:blend]), ending[blend:]])


def start_up(engine, name, start):
    return Sound(name, START_UP, partial(cold_start, engine, start), seconds=start.seconds)


def sounds():
    for engine, start_name, loop_name, offsets_ms, start in FLEET:
        yield start_up(engine, start_name, start)
        yield Sound(loop_name, ENGINE_LOOP, lambda _, engine=engine: idle(engine)[0], offsets_ms=offsets_ms)
    for engine, start_name, start in LONGER_STARTS:
        yield start_up(engine, start_name, start)
