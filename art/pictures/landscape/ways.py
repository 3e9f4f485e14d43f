"""Track, street and stop line: flat things, painted in the ground's own coordinates."""

import numpy as np
from PIL import Image

from pictures.landscape.grounds import Painter, stone

TILE = (200, 115)
OVERHANG = 12
PIXELS_PER_POINT = 2
BOX = tuple(side * PIXELS_PER_POINT for side in (OVERHANG, OVERHANG, *TILE))
OVERSAMPLING = 4
UNIT_ACROSS, UNIT_DOWN, UNIT_HEIGHT = 0.70711, 0.40572, 0.81902
SLEEPERS = 36
GAUGE = 16
ROAD_EDGE = 26
BALLAST_STONES = [(196, 186, 168), (172, 162, 146), (218, 209, 192), (152, 141, 126), (188, 170, 144)]


class Way(Painter):
    """One length of a way that repeats at a step. Along runs from 0 to 1 over it; across is in world units."""

    def __init__(self, step):
        self.size = [(side + 2 * OVERHANG) * PIXELS_PER_POINT for side in TILE]
        super().__init__(self.size, OVERSAMPLING)
        self.step = np.array(step) * PIXELS_PER_POINT
        self.sideways = np.array([-np.sign(step[1]) * UNIT_ACROSS, UNIT_DOWN]) * PIXELS_PER_POINT
        self.start = (np.array(self.size) - self.step) / 2

    def at(self, along, across, height=0.0):
        return (
            self.start
            + along * self.step
            + across * self.sideways
            - (0, height * UNIT_HEIGHT * PIXELS_PER_POINT)
        )

    def repeat(self, corners, colour, light=1.0, alpha=1.0):
        self.ink(colour, light, alpha)
        for period in (-1, 0, 1):
            self.polygon([self.at(*corner) + period * self.step for corner in corners])

    def patch(self, along, across, colour, height=0.0, light=1.0, alpha=1.0):
        corners = [(along[i], across[j], height) for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))]
        self.repeat(corners, colour, light, alpha)

    def stripe(self, across, colour, heights=(0, 0), alpha=1.0):
        self.ink(colour, alpha=alpha)
        self.polygon([self.at(end, across[i], heights[i]) for end, i in ((-1, 0), (2, 0), (2, 1), (-1, 1))])

    def strew(self, rng, places, colours, sizes, height=0.0):
        for across in places:
            centre, colour = self.at(rng.uniform(), across, height), colours[rng.integers(len(colours))]
            size, chance = rng.uniform(*sizes), rng.uniform(-1, 1, 8)
            for period in (-1, 0, 1):
                stone(self, centre + period * self.step, colour, size, chance)

    def one_length(self):
        """Cuts out one period. Only opaque pixels run past the cuts, so that overlapping never darkens."""
        pixels = np.array(self.image())
        centres = np.stack(np.meshgrid(*(np.arange(side) + 0.5 for side in self.size)), axis=-1)
        along = (centres - self.start) @ np.linalg.inv(np.array([self.step, self.sideways]))[:, 0]
        lap = np.where(pixels[..., 3] >= 250, 4 / np.linalg.norm(self.step), 0)
        pixels[(along < -lap) | (along >= 1 + lap)] = 0
        return Image.fromarray(pixels)


def sleeper(way, middle, rng):
    light, half, reach = rng.uniform(0.86, 1.14), 0.23 / SLEEPERS, 11 + rng.uniform(-0.3, 0.3)
    near, far = middle - half, middle + half
    way.patch((near - 0.3 * half, far + 0.6 * half), (-reach, reach + 1), (24, 18, 12), -1, alpha=0.3)
    way.patch((near, far), (-reach, reach), (84, 52, 32), -0.9, light)
    way.patch((near, far), (-reach, reach), (124, 80, 48), 0, light)
    way.patch((near, near + 0.5 * half), (-reach, reach), (156, 108, 68), 0, light)
    for side in (-GAUGE / 2, GAUGE / 2):
        way.patch((near + 0.3 * half, far - 0.3 * half), (side - 1.7, side + 1.9), (58, 50, 46))


def rails():
    way, rng = Way((183, -105)), np.random.default_rng(5)
    for reach in (18.5, 17.5, 16.5, 15.5):
        way.stripe((-reach, reach), (96, 84, 52), (-1, -1), alpha=0.16)
    way.stripe((-14, 14), (168, 156, 136), (-1, -1))
    way.strew(rng, rng.uniform(-14, 14, 3000), BALLAST_STONES, (0.9, 1.6), -1)
    fringe = (13 + np.abs(rng.normal(0, 2, 1100))) * rng.choice((-1, 1), 1100)
    way.strew(rng, fringe, BALLAST_STONES, (0.9, 1.8), -1)
    for reach in (2, 4, 6.5):
        way.stripe((-reach, reach), (52, 38, 26), (-1, -1), alpha=0.04)
    for number in range(SLEEPERS):
        sleeper(way, number / SLEEPERS, rng)
    for side in (-GAUGE / 2, GAUGE / 2):
        way.stripe((side, side + 2.2), (20, 14, 10), alpha=0.35)
        way.stripe((side + 0.7, side + 0.7), (92, 66, 54), (0, 2))
        way.stripe((side - 0.8, side + 0.8), (186, 192, 200), (2, 2))
        way.stripe((side - 0.5, side + 0.3), (244, 247, 250), (2, 2))
    return way.one_length()


def street():
    way, rng = Way((161, 92)), np.random.default_rng(6)
    way.stripe((-ROAD_EDGE - 5.5, ROAD_EDGE + 6.5), (30, 34, 16), alpha=0.22)
    way.stripe((-ROAD_EDGE - 4.5, ROAD_EDGE + 4.5), (118, 114, 106))
    way.stripe((-ROAD_EDGE, ROAD_EDGE), (88, 91, 98))
    way.strew(rng, rng.uniform(-ROAD_EDGE, ROAD_EDGE, 7000), [(92, 95, 102), (104, 106, 112)], (0.5, 1.0))
    for wheel in (-17.5, -7, 7, 17.5):
        for reach in (1.2, 2.2, 3.2):
            way.stripe((wheel - reach, wheel + reach), (40, 42, 48), alpha=0.05)
    for side in (-1, 1):
        way.stripe((side * 22.4, side * 23.6), (226, 226, 220))
        for kerb in np.arange(16) / 16:
            across = side * ROAD_EDGE, side * (ROAD_EDGE + 4.5)
            way.patch((kerb + 0.001, kerb + 0.061), across, (200, 195, 184), 1.2, rng.uniform(0.94, 1.04))
    for dash in np.arange(6) / 6:
        way.patch((dash + 0.04, dash + 0.13), (-0.9, 0.9), (244, 198, 48))
    return way.one_length()


def red_line():
    """A bar between the box's corners, its ends cut along the track."""
    painter = Painter((140, 80), OVERSAMPLING)
    corner, length, width = np.array([0, 13]), np.array([117.4, 67]), np.array([22.6, -13])
    for edge, colour in (0, (255, 244, 236)), (0.13, (236, 16, 20)):
        painter.ink(colour)
        ends, sides = (edge / 5, 1 - edge / 5), (edge, 1 - edge)
        painter.polygon(
            [corner + ends[i] * length + sides[j] * width for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))]
        )
    return painter.image()
