"""Signals, envelopes, filters and mixing. Times are in seconds and frequencies in hertz."""

import numpy as np
from scipy import interpolate, signal

RATE = 44100
TAU = 2 * np.pi
HIGHEST_PARTIAL = 15000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def rms(x):
    return np.sqrt(np.mean(x**2))


def unit_peak(x):
    return x / np.abs(x).max()


def unit_rms(x):
    return x / rms(x)


def curve(t, *points):
    """A smooth line through (time, value) points that never overshoots and holds its end values."""
    times, values = zip(*points)
    return interpolate.PchipInterpolator(times, values)(np.clip(t, times[0], times[-1]))


def decay(t, time_constant, attack=0.0005):
    return np.exp(-t / time_constant) * -np.expm1(-t / attack)


def gate(t, start, end, rise=0.02, fall=0.05):
    return np.clip(curve(t, (start, 0), (start + rise, 1), (end, 1), (end + fall, 0)), 0, 1)


def fade(x, rise, fall):
    x = x.copy()
    for edge, seconds in ((x, rise), (x[::-1], fall)):
        edge[: samples(seconds)] *= np.sin(np.linspace(0, np.pi / 2, samples(seconds))) ** 2
    return x


def phase(frequency):
    return TAU * np.cumsum(frequency) / RATE


def harmonics(angle, levels):
    return sum(level * np.sin(number * angle) for number, level in enumerate(levels, 1))


def _filter(x, order, cutoff, shape):
    return signal.sosfilt(signal.butter(order, cutoff, shape, fs=RATE, output="sos"), x)


def lowpass(x, cutoff, order=2):
    return _filter(x, order, cutoff, "lowpass")


def highpass(x, cutoff, order=2):
    return _filter(x, order, cutoff, "highpass")


def bandpass(x, low, high, order=2):
    return _filter(x, order, (low, high), "bandpass")


def resonate(x, frequencies, sharpness):
    return sum(signal.lfilter(*signal.iirpeak(f, sharpness, fs=RATE), x) for f in frequencies)


def convolve(x, response):
    return signal.oaconvolve(x, response)[: len(x)]


def noise(rng, t, low, high, order=2):
    return unit_rms(bandpass(rng.standard_normal(len(t)), low, high, order))


def wander(rng, t, rate):
    """A random drift of about unit size that changes course `rate` times a second."""
    knots = np.arange(int(t[-1] * rate) + 3) / rate
    return interpolate.CubicSpline(knots, rng.standard_normal(len(knots)))(t)


def impulses(t, times, gains):
    train = np.zeros(len(t))
    positions = np.round(np.asarray(times) * RATE).astype(int)
    inside = (positions >= 0) & (positions < len(t))
    np.add.at(train, positions[inside], np.broadcast_to(gains, positions.shape)[inside])
    return train


def mix(*layers):
    """Adds (start, gain, signal) layers."""
    total = np.zeros(max(samples(start) + len(x) for start, _, x in layers))
    for start, gain, x in layers:
        total[samples(start) : samples(start) + len(x)] += gain * x
    return total


def reverberate(rng, x, seconds, wet, brightness=4000, echoes=()):
    """Adds a tail that falls 60 dB in `seconds`, the treble sooner, and (delay, gain) echoes off walls."""
    t = clock(seconds)
    tail = noise(rng, t, 100, brightness / 3, 1) * decay(t, seconds / 7, 0.015)
    tail += noise(rng, t, brightness / 3, brightness) * decay(t, seconds / 12, 0.01)
    response = wet * tail / np.linalg.norm(tail)
    for delay, gain in echoes:
        response += lowpass(impulses(t, [delay], gain), brightness / 2)
    response[0] += 1
    return signal.oaconvolve(x, response)
