"""A picture in the making: parts are laid on it one over another, each bevelled, lit and casting a shadow."""

import math

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from pictures.interface.finishes import INK, rgb

PIXELS_PER_POINT = 2
OVERSAMPLING = 2
SHADOW_COLOUR = "#05080A"


def rounded(depth):
    return np.sqrt(1.02 - (1 - depth) ** 2)


def chamfered(depth):
    return depth


def relief(distance, bevel, rise, profile=rounded):
    """The height in points of a part whose edge climbs to `rise` times its bevel."""
    return profile(np.clip(-distance / bevel, 0, 1)) * bevel * rise


def normals_of(height, density):
    slope_y, slope_x = np.gradient(gaussian_filter(height, 0.8), 1 / density)
    normals = np.stack([-slope_x, -slope_y, np.ones_like(height)], axis=-1)
    return normals / np.linalg.norm(normals, axis=-1, keepdims=True)


class Sheet:
    """`margin` is room for overhang; `zoom` is the picture's widest use over the size it is drawn at."""

    def __init__(self, width, height, margin=10, zoom=1):
        scale = PIXELS_PER_POINT * zoom
        border = math.ceil(margin * scale)
        self.width, self.height = width, height
        self.box = (border, border, width * scale, height * scale)
        self.density = scale * OVERSAMPLING
        self.x, self.y = np.meshgrid(self._axis(width * scale, border), self._axis(height * scale, border))
        self.pixels = np.zeros((*self.x.shape, 4), np.float32)

    def _axis(self, length, border):
        count = (math.ceil(length - 1e-6) + 2 * border) * OVERSAMPLING
        return (np.arange(count, dtype=np.float32) + 0.5 - border * OVERSAMPLING) / self.density

    def _window(self, shape, reach):
        left, top, right, bottom = shape.grow(reach + 1).bounds
        rows, columns = np.searchsorted(self.y[:, 0], (top, bottom)), np.searchsorted(
            self.x[0], (left, right)
        )
        return slice(*rows), slice(*columns)

    def coverage(self, distance):
        return np.clip(0.5 - distance * self.density, 0, 1)

    def cover(self, colour, alpha, window=np.s_[:, :]):
        pixels, alpha = self.pixels[window], np.clip(alpha, 0, 1)[..., None]
        pixels *= 1 - alpha
        pixels[..., :3] += np.clip(colour, 0, 1) * alpha
        pixels[..., 3:] += alpha

    def tint(self, shape, code, alpha=1, blur=0, within=None):
        """Flat colour, for paint, shadows and glows."""
        window = self._window(shape, 3 * blur)
        x, y = self.x[window], self.y[window]
        mask = gaussian_filter(self.coverage(shape.distance(x, y)), blur * self.density, truncate=3)
        if within:
            mask *= self.coverage(within.distance(x, y))
        self.cover(rgb(code), mask * alpha, window)

    def shadow(self, shape, height, alpha=0.55):
        self.tint(shape.at(0.25 * height, height), SHADOW_COLOUR, alpha, blur=0.8 * height)

    def lay(self, shape, finish, bevel=1.2, rise=0.8, lift=0, edge=0, profile=rounded):
        """A raised part, `lift` above what lies beneath and with a dark line `edge` wide around it."""
        if lift:
            self.shadow(shape.grow(edge), lift)
        if edge:
            self.lay(shape.grow(edge), INK)
        window = self._window(shape, 0)
        x, y = self.x[window], self.y[window]
        distance = shape.distance(x, y)
        left, top, right, bottom = shape.bounds
        normals = normals_of(relief(distance, bevel, rise, profile), self.density)
        colour = finish(normals, (x - left) / (right - left), (y - top) / (bottom - top))
        self.cover(colour, self.coverage(distance), window)

    def sink(self, shape, finish, depth=1.5):
        """A recess, shaded by its upper edge."""
        self.lay(shape, finish, bevel=depth, rise=-0.3)
        rim = shape.grow(3 * depth) - shape.at(0.25 * depth, 0.8 * depth)
        self.tint(rim, SHADOW_COLOUR, 0.65, blur=0.7 * depth, within=shape)

    def image(self):
        """The finished picture, with straight alpha."""
        rows, columns = (size // OVERSAMPLING for size in self.x.shape)
        pixels = self.pixels.reshape(rows, OVERSAMPLING, columns, OVERSAMPLING, 4).mean(axis=(1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
        levels = np.rint(np.clip(pixels, 0, 1) * 255).astype(np.uint8)
        levels[levels[..., 3] == 0] = 0
        return Image.fromarray(levels, "RGBA")
