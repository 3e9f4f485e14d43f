"""The three seamless grounds, painted on a sheet whose edges wrap round."""

import cairo
import numpy as np
from PIL import Image

OVERSAMPLING = 2
GRASS_GREEN = (124, 165, 10)


def clouds(rng, size, wavelength):
    """Tiling noise of unit deviation whose blotches are about one wavelength across."""
    frequency = np.hypot(*np.meshgrid(np.fft.fftfreq(size), np.fft.fftfreq(size)))
    band = frequency * np.exp(-((frequency * wavelength) ** 2))
    noise = np.fft.ifft2(np.fft.fft2(rng.normal(size=(size, size))) * band).real
    return noise / noise.std()


class Painter:
    """A clear sheet measured in pixels, drawn on at a multiple of its size."""

    def __init__(self, size, oversampling):
        self.oversampling = oversampling
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *(side * oversampling for side in size))
        self.pen = cairo.Context(self.surface)
        self.pen.scale(oversampling, oversampling)

    def ink(self, colour, light=1.0, alpha=1.0):
        self.pen.set_source_rgba(*(channel * light / 255 for channel in colour), alpha)

    def polygon(self, points):
        for point in points:
            self.pen.line_to(*point)
        self.pen.fill()

    def image(self):
        size = self.surface.get_width(), self.surface.get_height()
        drawn = Image.frombytes("RGBa", size, bytes(self.surface.get_data()), "raw", "BGRa")
        return drawn.reduce(self.oversampling).convert("RGBA")


class Ground(Painter):
    def __init__(self, size, colour, seed):
        super().__init__((size, size), OVERSAMPLING)
        self.size = size
        self.rng = np.random.default_rng(seed)
        self.ink(colour)
        self.pen.paint()

    def scatter(self, count, paint, colours, sizes):
        """Paints marks at random places, again beyond each edge that one of them may cross."""
        for x, y in self.rng.uniform(0, self.size, (count, 2)):
            colour, size = colours[self.rng.integers(len(colours))], self.rng.uniform(*sizes)
            chance = self.rng.uniform(-1, 1, 8)
            for left in self.repeats(x, 2 * size):
                for top in self.repeats(y, 2 * size):
                    paint(self, np.array([left, top]), colour, size, chance)

    def repeats(self, place, reach):
        return [p for p in (place - self.size, place, place + self.size) if -reach < p < self.size + reach]

    def blotched(self, blotches):
        """Each blotch is a wavelength and the share by which it varies red, green and blue."""
        pixels = np.array(self.image(), float)[..., :3]
        for wavelength, shares in blotches:
            pixels *= 1 + clouds(self.rng, self.size, wavelength)[..., None] * np.array(shares)
        return Image.fromarray(pixels.round().clip(0, 255).astype(np.uint8)).convert("RGBA")


def tuft(ground, foot, colour, size, chance):
    ground.ink(colour, 1 + 0.06 * chance[0], 0.6)
    for blade in (-1, 0, 1):
        root = foot + (blade * size * 0.2, 0)
        tip = root + size * np.array([0.35 * blade + 0.3 * chance[2 + blade], -1 + 0.3 * chance[5 + blade]])
        ground.polygon([root - (0.8, 0), tip, root + (0.8, 0)])


def stone(ground, centre, colour, size, chance):
    angles = np.arange(6) * np.pi / 3 + chance[6]
    outline = np.stack([np.cos(angles), 0.75 * np.sin(angles)], 1) * size * (1 + 0.3 * chance[:6, None])
    ground.ink((30, 26, 24), alpha=0.24)
    ground.polygon(centre + outline + (0.3 * size, 0.35 * size))
    ground.ink(colour, 0.93 + 0.06 * chance[7])
    ground.polygon(centre + outline)
    ground.ink(colour, 1.06 + 0.06 * chance[7])
    ground.polygon(centre + 0.65 * outline - (0.15 * size, 0.22 * size))


def weeds(ground, centre, colour, size, chance):
    for offset in zip(chance, np.roll(chance, 3)):
        tuft(ground, centre + size * np.array(offset) * (0.8, 0.45), colour, 0.3 * size + 3, chance)


def grass():
    ground = Ground(768, GRASS_GREEN, seed=1)
    ground.scatter(26000, tuft, [(104, 150, 8), (116, 160, 8), (134, 175, 14), (146, 184, 24)], (3.5, 6.5))
    ground.scatter(700, tuft, [(84, 134, 8), (92, 142, 12), (164, 196, 44)], (6, 9))
    return ground.blotched([(190, (0.03, 0.016, 0)), (48, (0.032, 0.02, 0)), (13, (0.034, 0.026, 0))])


def gravel():
    ground = Ground(640, (182, 169, 142), seed=2)
    colours = [(192, 179, 152), (180, 167, 143), (202, 190, 166), (184, 176, 160), (190, 171, 139)]
    ground.scatter(24000, stone, colours, (0.9, 2.0))
    ground.scatter(500, stone, colours + [(152, 146, 138)], (2.2, 4.2))
    ground.scatter(46, weeds, [(116, 150, 40), (138, 158, 56), (150, 156, 72)], (7, 15))
    return ground.blotched([(140, (0.008, 0.009, 0.013)), (36, (0.012, 0.012, 0.014))])


def ballast():
    ground = Ground(400, (92, 86, 80), seed=3)
    colours = [(134, 128, 121), (120, 115, 111), (148, 141, 131), (130, 118, 106), (112, 108, 106)]
    ground.scatter(17000, stone, colours, (1.6, 3.2))
    return ground.blotched([(90, (0.02, 0.017, 0.014))])
