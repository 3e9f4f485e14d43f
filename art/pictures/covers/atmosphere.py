"""Skies, distant hills, steam and lamplight, painted around a render. Lengths are in pixels."""

from typing import NamedTuple

import numpy as np
from PIL import Image

from pictures.interface.finishes import ramp, rgb


class Weather(NamedTuple):
    sky: tuple
    clouds: str
    hills: tuple


def grid(size):
    return np.meshgrid(*(np.arange(side, dtype=np.float32) for side in size))


def noise(size, cells, seed, octaves=5):
    """Soft clouds of values around 0, with about `cells` (across, down) of the largest."""
    chance, total = np.random.default_rng(seed), 0
    for octave in range(octaves):
        coarse = chance.normal(size=[round(count * 2**octave) + 1 for count in cells[::-1]])
        total += (
            np.asarray(Image.fromarray(coarse.astype(np.float32)).resize(size, Image.BICUBIC)) / 2**octave
        )
    return total


def laid_over(image, colour, alpha):
    """`colour` is a code, or an array of them as numbers."""
    layer = np.empty((*image.size[::-1], 4), np.float32)
    layer[..., :3], layer[..., 3] = rgb(colour) if isinstance(colour, str) else colour, alpha
    return Image.alpha_composite(image, Image.fromarray(np.rint(layer.clip(0, 1) * 255).astype(np.uint8)))


def backdrop(size, horizon, weather, seed):
    _, y = grid(size)
    image = laid_over(Image.new("RGBA", size), ramp(y / horizon, weather.sky), 1)
    cover = np.clip(0.6 * noise(size, (3, 13), seed) - 0.15, 0, 1)
    image = laid_over(image, weather.clouds, 0.8 * cover * np.clip(0.25 + y / horizon, 0, 1))
    for nearness, colour in enumerate(weather.hills):
        height = size[0] * 0.03 * (len(weather.hills) - nearness)
        ridge = horizon - height * (1 + 0.26 * noise((size[0], 1), (4 + nearness, 0), seed + nearness, 6))
        mist = np.clip((y - ridge) / height, 0, 1)[..., None] * 0.2
        image = laid_over(image, rgb(colour) * (1 - mist) + rgb(weather.sky[-1]) * mist, y - ridge)
    return image


def plume(image, mouth, drift, radius, colours):
    """Steam that rises from `mouth`, swelling to `radius` and thinning out by `drift` away."""
    chance, (x, y) = np.random.default_rng(2), grid(image.size)
    billows = noise(image.size, [side / radius * 1.6 for side in image.size], 4, 3)
    for age in np.linspace(1, 0, 46) ** 1.5:
        size = radius * (0.16 + 0.84 * age**0.8) * chance.uniform(0.7, 1.1)
        centre = (
            mouth + np.array(drift) * (age**1.5, age**0.7) + chance.normal(0, 0.4 * size * age**0.3, 2)
        )
        left, top = np.maximum(centre - 2 * size, 0).astype(int)
        near = np.s_[top : top + int(4 * size), left : left + int(4 * size)]
        across, down = (x[near] - centre[0]) / size, (y[near] - centre[1]) / size
        body = np.clip((1 - np.hypot(across, down) + 0.1 * billows[near]) * (3.5 - 2.5 * age), 0, 1)
        light = ramp(0.62 - 0.25 * across - 0.4 * down + 0.06 * billows[near], colours)
        puff = laid_over(Image.new("RGBA", body.shape[::-1]), light, body * (1.02 - age) ** 1.3)
        image.alpha_composite(puff, (left, top))
    return image


def halo(image, centre, radius, colour):
    x, y = grid(image.size)
    return laid_over(image, colour, 1 / (1 + (np.hypot(x - centre[0], y - centre[1]) / radius) ** 2))


def dimmed(image, colour, top, corners):
    """Darker towards the top, where white text stands, and towards the corners."""
    x, y = (axis / side for axis, side in zip(grid(image.size), image.size))
    overhead = top * (1 + np.cos(np.pi * np.clip(y / 0.68, 0, 1))) / 2
    return laid_over(
        image, colour, 1 - (1 - overhead) * (1 - 2 * corners * ((x - 0.5) ** 2 + (y - 0.6) ** 2))
    )
