"""A cairo surface measured in points, for scenery that is seen from the side."""

from contextlib import contextmanager

import cairo
import numpy as np
from PIL import Image

from pictures.interface.finishes import rgb
from pictures.interface.sheet import PIXELS_PER_POINT


def tone(code, light=1.0, alpha=1.0):
    return (*np.clip(rgb(code) * light, 0, 1), alpha)


def gradient(start, end, *tones):
    pattern = cairo.LinearGradient(*start, *end)
    for place, colour in zip(np.linspace(0, 1, len(tones)), tones):
        pattern.add_color_stop_rgba(place, *colour)
    return pattern


def halo(x, y, radius, *tones):
    pattern = cairo.RadialGradient(x, y, 0, x, y, radius)
    for place, colour in zip(np.linspace(0, 1, len(tones)), tones):
        pattern.add_color_stop_rgba(place, *colour)
    return pattern


def texture(image, density=PIXELS_PER_POINT, origin=(0, 0), extend=cairo.EXTEND_REPEAT):
    pixels = bytearray(image.convert("RGBA").tobytes("raw", "BGRa"))
    pattern = cairo.SurfacePattern(
        cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *image.size)
    )
    pattern.set_matrix(cairo.Matrix(density, 0, 0, density, -origin[0] * density, -origin[1] * density))
    pattern.set_extend(extend)
    return pattern


def lowered(line, drop):
    return [(x, y + drop) for x, y in line]


def band(line, top, bottom):
    return lowered(line, top) + lowered(line, bottom)[::-1]


def height_at(line, x):
    return float(np.interp(x, *zip(*line)))


class Canvas:
    def __init__(self, width, height, above=0, below=0):
        scale = PIXELS_PER_POINT
        self.box = (0, above * scale, width * scale, height * scale)
        self.surface = cairo.ImageSurface(
            cairo.FORMAT_ARGB32, width * scale, (above + height + below) * scale
        )
        self.pen = cairo.Context(self.surface)
        self.pen.scale(scale, scale)
        self.pen.translate(0, above)
        self.rng = np.random.default_rng(1)

    def _trace(self, points, paint=None):
        for point in points:
            self.pen.line_to(*point)
        if isinstance(paint, cairo.Pattern):
            self.pen.set_source(paint)
        elif paint:
            self.pen.set_source_rgba(*paint)

    def fill(self, points, paint):
        self._trace(points, paint)
        self.pen.fill()

    def stroke(self, points, width, paint):
        self._trace(points, paint)
        self.pen.set_line_width(width)
        self.pen.stroke()

    def rect(self, left, top, right, bottom, paint):
        self.fill([(left, top), (right, top), (right, bottom), (left, bottom)], paint)

    def disc(self, x, y, radius, paint):
        self.pen.arc(x, y, radius, 0, 2 * np.pi)
        self.fill([], paint)

    def paste(self, sheet, x, y, scale=1):
        """Lays another picture with the top left corner of its box at the point."""
        density = PIXELS_PER_POINT / scale
        origin = x - sheet.box[0] / density, y - sheet.box[1] / density
        self.pen.set_source(texture(sheet.image(), density, origin, cairo.EXTEND_NONE))
        self.pen.paint()

    @contextmanager
    def within(self, points):
        self.pen.save()
        self._trace(points)
        self.pen.clip()
        yield
        self.pen.restore()

    @contextmanager
    def moved(self, x, y, angle=0, scale=1):
        self.pen.save()
        self.pen.translate(x, y)
        self.pen.rotate(angle)
        self.pen.scale(scale, scale)
        yield
        self.pen.restore()

    def image(self):
        size = self.surface.get_width(), self.surface.get_height()
        return Image.frombytes("RGBA", size, bytes(self.surface.get_data()), "raw", "BGRa")
